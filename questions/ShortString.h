#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Tag of the constructors that leave a value's bytes unset, for storage that a reader fills
// at once: clearing it first would only write every byte twice.
struct Uninitialized {
    explicit Uninitialized() = default;
};
inline constexpr Uninitialized uninitialized{};

// A length-prefixed text of at most Capacity bytes. Every assignment keeps only the
// first Capacity bytes, so a field can never hold more than the file formats allow.
// Trivially copyable: records holding these are plain values copied whole.
template <std::size_t Capacity>
class ShortString {
    static_assert(Capacity > 0 && Capacity <= 255, "short strings hold at most 255 bytes");

public:
    static constexpr std::size_t capacity = Capacity;

    constexpr ShortString() : len_(0), data_{} {}
    // Empty, with the bytes behind the text unset.
    explicit ShortString(Uninitialized) : len_(0) {}      // NOLINT: data_ is filled by assign
    ShortString(std::string_view text) { assign(text); }  // NOLINT: cutting conversion is the point
    ShortString(const char* text) { assign(text); }       // NOLINT

    ShortString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ShortString& operator=(const char* text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        len_ = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
        if (len_ != 0) std::memcpy(data_.data(), text.data(), len_);  // data() may be null
    }

    // The first length bytes at text, taken by copying all Capacity bytes there: for a reader
    // whose buffer holds that many, as a record of fixed fields does. A copy of fixed size
    // needs no branch on the text's length, which varies from field to field unpredictably;
    // the bytes behind the text carry no meaning.
    void assignFixed(const char* text, std::size_t length) {
        std::memcpy(data_.data(), text, Capacity);
        len_ = static_cast<std::uint8_t>(std::min(length, Capacity));
    }

    std::string_view view() const { return {data_.data(), len_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT

    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    const char* data() const { return data_.data(); }
    char operator[](std::size_t i) const { return data_[i]; }

    friend bool operator==(const ShortString& a, const ShortString& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
    // Without this a literal converts both ways and the comparison is ambiguous.
    friend bool operator==(const ShortString& a, const char* b) {
        return a.view() == std::string_view(b);
    }

private:
    std::uint8_t len_;
    std::array<char, Capacity> data_;
};
