/*
 * Walks the JSON text once, tracking only strings and bracket depth, and notes where the wanted
 * array opens and closes and which commas lie directly inside it. evenCuts then thins those commas
 * to at most parts - 1 cuts. A second array under the key or unbalanced brackets end the walk with
 * no result.
 */
#include "project/json_array_split.h"

namespace qinglan {

namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The commas nearest to `parts` - 1 even steps across the array.
std::vector<size_t> evenCuts(const std::vector<size_t>& commas, size_t open, size_t close, size_t parts) {
    std::vector<size_t> cuts;
    size_t next = 0;
    for (size_t part = 1; part < parts; ++part) {
        // The first comma at or past each target is taken, and never the same one twice. With open
        // 0, close 100, 4 parts and commas at 10, 60 and 90, the targets 25, 50 and 75 give the
        // cuts 60 and 90, so three parts.
        const size_t target = open + (close - open) * part / parts;
        while (next < commas.size() && commas[next] < target) ++next;
        if (next == commas.size()) break;
        if (cuts.empty() || commas[next] > cuts.back()) cuts.push_back(commas[next]);
    }
    return cuts;
}

}  // namespace

std::optional<ArraySplit> splitTopLevelArray(std::string_view text, std::string_view key, size_t parts) {
    size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // json::parse passes over a byte-order mark
    while (i < text.size() && isJsonSpace(text[i])) ++i;
    if (i == text.size() || text[i] != '{') return std::nullopt;

    int depth = 0;
    bool keyNext = false;       // the next string is a key of the top-level object
    bool arrayMayOpen = false;  // the value of `key` comes next
    std::string_view lastKey;
    std::optional<ArraySplit> found;
    bool inArray = false;
    std::vector<size_t> commas;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isJsonSpace(c)) continue;
        // The flag lasts for one non-space character, so a number, string or object under the key
        // cannot hand it on to a later bracket.
        const bool valueOfKey = arrayMayOpen;
        arrayMayOpen = false;
        switch (c) {
            case '"': {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string; that step can overshoot the text, hence the >= below.
                const size_t start = ++i;
                while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
                if (i >= text.size()) return std::nullopt;
                if (depth == 1 && keyNext) lastKey = text.substr(start, i - start);
                keyNext = false;
                break;
            }
            case ':':
                if (depth == 1) arrayMayOpen = lastKey == key;
                lastKey = {};
                break;
            case ',':
                // Commas inside nested elements lie at depth 3 or deeper and are passed over.
                if (depth == 1) keyNext = true;
                else if (inArray && depth == 2) commas.push_back(i);
                break;
            case '{':
                keyNext = ++depth == 1;
                break;
            case '[':
                if (++depth == 2 && valueOfKey) {
                    if (found) return std::nullopt;
                    found = ArraySplit{i, 0, {}};
                    inArray = true;
                }
                break;
            case '}':
            case ']':
                if (inArray && depth == 2) {
                    if (c != ']') return std::nullopt;
                    found->close = i;
                    inArray = false;
                }
                if (--depth < 0) return std::nullopt;
                break;
            default: break;
        }
    }
    if (!found || inArray || depth != 0) return std::nullopt;
    found->cuts = evenCuts(commas, found->open, found->close, parts);
    return found;
}

}  // namespace qinglan
