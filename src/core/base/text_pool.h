// Each text once, by number: a big table repeats a few dozen texts (names,
// types, directions), and a list of rows holds the numbers. The empty text is
// number 0.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qinglan {

class TextPool {
public:
    uint32_t number(std::string_view text) {
        if (text.empty()) return 0;
        const auto found = numbers_.find(text);
        if (found != numbers_.end()) return found->second;
        const auto number = static_cast<uint32_t>(texts_.size());
        numbers_.emplace(texts_.emplace_back(text), number);
        return number;
    }
    const std::string& text(uint32_t number) const { return texts_[number]; }

private:
    std::deque<std::string> texts_{""};  // a deque: the index below views its texts
    std::unordered_map<std::string_view, uint32_t> numbers_;
};

}  // namespace qinglan
