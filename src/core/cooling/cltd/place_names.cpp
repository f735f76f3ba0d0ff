/*
 * Builds the picker's list once, on first use; a picked name is later matched byte for byte in
 * GB2312, so spellings must equal the place records'.
 */
#include "cooling/cltd/place_names.h"

namespace qinglan {

const std::vector<std::string>& placeNames() {
    static const std::vector<std::string> names{
        "北京", "天津", "石家庄", "太原", "呼和浩特", "沈阳", "长春", "哈尔滨", "上海", "南京",
        "杭州", "合肥", "福州", "南昌", "济南", "郑州", "武汉", "长沙", "广州", "南宁",
        "成都", "贵州", "昆明", "拉萨", "西安", "兰州", "西宁", "银川", "乌鲁木齐", "台北",
        "二连", "汕头", "海口", "桂林", "重庆", "敦煌", "格尔木", "和田", "喀什", "库车",
    };
    return names;
}

}  // namespace qinglan
