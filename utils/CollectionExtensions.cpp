/*
 * Converts Base64 both ways and compares text with ASCII case folding, independent of the locale.
 * Encoder and decoder share one alphabet, from which the decode table is built at compile time.
 * The comparisons and the lower-casing share LowerAscii.
 */
#include "utils/CollectionExtensions.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Utils::CollectionExtensions {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of Alphabet: 'B' gives 1, and a byte outside the alphabet keeps -1, '=' included.
// The cast to unsigned char keeps the index from going negative where char is signed.
constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

char LowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

[[noreturn]] void NotBase64() {
    throw std::invalid_argument("The input is not a valid Base-64 string");
}

}  // namespace

std::string Base64Encode(std::string_view plainText) {
    std::string encoded;
    // Rounds up to whole groups of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    encoded.reserve((plainText.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(plainText[at])); };
    for (; i + 3 <= plainText.size(); i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit indexes from the top: "Man" gives 19, 22,
        // 5, 46 and so "TWFu".
        const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6) encoded += Alphabet[group >> shift & 63];
    }
    const std::size_t rest = plainText.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing low bits are zero. "M" gives the indexes 19
        // and 16, then two padding signs: "TQ==".
        const std::uint32_t group = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
        encoded += Alphabet[group >> 18 & 63];
        encoded += Alphabet[group >> 12 & 63];
        encoded += rest == 2 ? Alphabet[group >> 6 & 63] : '=';
        encoded += '=';
    }
    return encoded;
}

std::string Base64Decode(std::string_view base64EncodedData) {
    static constexpr auto table = DecodeTable();
    // White space between the characters is allowed, as in the usual decoders.
    std::string text;
    for (char c : base64EncodedData)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;
    if (text.size() % 4 != 0) NotBase64();
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        ++padding;
        // Reading the second-last character is valid here: a non-empty text has at least four
        // after the length test.
        if (text[text.size() - 2] == '=') ++padding;
    }
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            std::int8_t value = table[static_cast<unsigned char>(c)];
            // Padding counts as zero bits only at the end of the last group: from k = 2 with two
            // signs, at k = 3 with one. Anywhere else '=' keeps its -1 and throws, as in "A===".
            if (c == '=' && last && k >= 4 - padding) value = 0;
            if (value < 0) NotBase64();
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        decoded += static_cast<char>(group >> 16 & 0xFF);
        // Padding shortens only the last group: two signs leave one byte, one sign leaves two.
        if (!last || padding < 2) decoded += static_cast<char>(group >> 8 & 0xFF);
        if (!last || padding < 1) decoded += static_cast<char>(group & 0xFF);
    }
    return decoded;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    // The sizes must be compared first, since std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

// Ignores case despite its plain name; ContainsIgnoreCase is the same test.
bool Contains(std::span<const std::string> array, std::string_view element) {
    return std::any_of(array.begin(), array.end(), [element](const std::string& entry) { return EqualsIgnoreCase(entry, element); });
}

bool ContainsIgnoreCase(std::span<const std::string> list, std::string_view element) { return Contains(list, element); }

}  // namespace Utils::CollectionExtensions
