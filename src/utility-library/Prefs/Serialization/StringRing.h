#pragma once
// The ring of recently written strings behind the string back-references of the
// compact cache format and of CBOR. 256 slots and a write position p; a string
// put into the ring goes to slot p, and p becomes (p + 1) mod 256, so once the
// ring is full each new string replaces the oldest. A reference names a slot by
// its distance back from p: 1 is the most recent string, 256 the oldest.
//
// Only strings of 2 to 63 UTF-16 units take part (Eligible). Both sides put
// every eligible string they write or read in full, and nothing else.
//
// The writer's ring holds views of the strings of the value being written
// (which outlive the call) and an index from content to slot, so looking a
// string up costs one hash; the writer never puts a string it found, so the
// ring holds no duplicates. The reader's ring owns copies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {

inline bool IsRingEligible(std::size_t units) noexcept { return units >= 2 && units <= 63; }

class WriterStringRing {
public:
    static constexpr unsigned kSlots = 256;

    // The distance (1 to 256) of an equal string in the ring, or 0.
    unsigned Find(std::u16string_view s) const {
        if (filled_ == 0) return 0;
        auto it = index_.find(s);
        if (it == index_.end()) return 0;
        const unsigned distance = (p_ + kSlots - it->second) % kSlots;
        return distance == 0 ? kSlots : distance;
    }
    // `s` must stay alive and unchanged for the ring's lifetime.
    void Put(std::u16string_view s) {
        if (filled_ == kSlots) index_.erase(slots_[p_]);
        else ++filled_;
        slots_[p_] = s;
        index_[s] = p_;
        p_ = (p_ + 1) % kSlots;
    }

private:
    std::array<std::u16string_view, kSlots> slots_{};
    std::unordered_map<std::u16string_view, unsigned> index_;
    unsigned p_ = 0;
    unsigned filled_ = 0;
};

// The reader's ring keeps where each string lies in the input (which outlives
// the call) and decodes it again when it is referred to; strings that were
// assembled from pieces are kept as copies. A reader makes one for every input,
// most of which hold no reference at all, so making it costs nothing: slots are
// left unset until a string is put (only the filled part is ever read) and the
// copies are made on the first assembled string.
class ReaderStringRing {
public:
    static constexpr unsigned kSlots = 256;
    enum class Encoding : std::uint8_t { Copy, Ascii, Utf8 };

    void Put(const std::uint8_t* bytes, std::size_t count, Encoding encoding) {
        Slot& slot = slots_[p_];
        slot.bytes = bytes;
        slot.count = static_cast<std::uint32_t>(count);  // eligible strings take at most 4 bytes a unit
        slot.encoding = encoding;
        Advance();
    }
    void Put(const std::u16string& s) {
        if (!copies_) copies_ = std::make_unique<std::array<std::u16string, kSlots>>();
        (*copies_)[p_] = s;
        slots_[p_].encoding = Encoding::Copy;
        Advance();
    }
    // Whether a distance of 1 to 256 reaches a string that was entered.
    bool Has(std::size_t distance) const { return distance != 0 && distance <= filled_; }
    // The string at that distance; Has(distance) must hold.
    std::u16string At(std::size_t distance) const {
        const unsigned at = (p_ + kSlots - static_cast<unsigned>(distance)) % kSlots;
        const Slot& slot = slots_[at];
        switch (slot.encoding) {
            case Encoding::Ascii: return AsciiOf(slot.bytes, slot.count);
            case Encoding::Utf8: return Utf16Of(slot.bytes, slot.count);
            default: return (*copies_)[at];
        }
    }

private:
    struct Slot {
        const std::uint8_t* bytes;
        std::uint32_t count;
        Encoding encoding;
    };
    void Advance() {
        p_ = (p_ + 1) % kSlots;
        if (filled_ < kSlots) ++filled_;
    }

    std::array<Slot, kSlots> slots_;  // unset past filled_
    std::unique_ptr<std::array<std::u16string, kSlots>> copies_;
    unsigned p_ = 0;
    unsigned filled_ = 0;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
