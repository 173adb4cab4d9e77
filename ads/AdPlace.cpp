/*
 * Cuts a place text at its dots and turns the pieces into the analytics event: text for one piece,
 * a one-entry map for two.
 */
#include "ads/AdPlace.h"

#include <stdexcept>
#include <vector>

namespace Ads {

AdPlace::Event AdPlace::GetEvent() const {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= place_.size()) {
        const std::size_t dot = place_.find('.', start);
        const std::size_t end = dot == std::string::npos ? place_.size() : dot;
        // Empty pieces are skipped, so "menu..shop" still counts as two.
        if (end > start) pieces.push_back(place_.substr(start, end - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (pieces.size() > 2) throw std::invalid_argument("[AdPlace] Event keys more 2! Event: " + place_);
    if (pieces.size() == 2) return std::map<std::string, std::string>{{pieces[0], pieces[1]}};
    // The text goes back as written: "menu." keeps its dot.
    return place_;
}

}  // namespace Ads
