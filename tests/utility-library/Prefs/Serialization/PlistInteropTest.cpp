// Our binary property lists against libplist: what either writes, the other
// reads to the same value.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "utility-library/Prefs/Serialization/InteropLibraries.h"
#include "utility-library/Prefs/Serialization/Plist.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using Testing::LibPlist;

// Converts a libplist tree recursively. The nodes still belong to the caller; the strings and
// buffers libplist hands out are freed here once copied.
DynamicValue FromPlist(const LibPlist& lib, plist_t node) {
    switch (lib.plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t v = 0;
            lib.plist_get_bool_val(node, &v);
            return v != 0;
        }
        case PLIST_UINT: {
            std::uint64_t v = 0;
            lib.plist_get_uint_val(node, &v);
            // Picks the narrowest of Int32, Int64 and UInt64 that holds the number, so 2147483647
            // becomes Int32 and 4294967295 becomes Int64, the kinds Corpus uses for them.
            if (v <= 0x7FFFFFFF) return static_cast<std::int32_t>(v);
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<std::int64_t>(v);
            }
            return v;
        }
        case PLIST_REAL: {
            double d = 0;
            lib.plist_get_real_val(node, &d);
            return d;
        }
        case PLIST_STRING: {
            char* text = nullptr;
            lib.plist_get_string_val(node, &text);
            DynamicValue value(ToUtf16(text));
            std::free(text);
            return value;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            std::uint64_t length = 0;
            lib.plist_get_data_val(node, &bytes, &length);
            // The length is explicit because data may contain zero bytes; the copy is made before
            // the buffer is freed.
            std::vector<std::uint8_t> data(bytes, bytes + length);
            std::free(bytes);
            return TypedArray::Bytes(std::move(data));
        }
        case PLIST_ARRAY: {
            DynamicList items;
            for (std::uint32_t i = 0; i < lib.plist_array_get_size(node); ++i) {
                items.push_back(FromPlist(lib, lib.plist_array_get_item(node, i)));
            }
            return items;
        }
        case PLIST_DICT: {
            DynamicMap map;
            plist_dict_iter it = nullptr;
            lib.plist_dict_new_iter(node, &it);
            for (;;) {
                char* key = nullptr;
                plist_t value = nullptr;
                lib.plist_dict_next_item(node, it, &key, &value);
                // A null value marks the end of the iteration. Otherwise the key is a fresh
                // allocation, freed after each entry, while the value is still owned by the
                // dictionary.
                if (!value) break;
                map.Set(ToUtf16(key), FromPlist(lib, value));
                std::free(key);
            }
            std::free(it);
            return map;
        }
        default: ADD_FAILURE() << "unexpected node type"; return {};
    }
}

// Builds a tree that the caller must free through its root. Appending or setting a child hands it
// to its parent, so children are not freed separately.
plist_t ToPlist(const LibPlist& lib, const DynamicValue& value) {
    switch (value.Kind()) {
        case ValueKind::Boolean: return lib.plist_new_bool(value.As<bool>());
        // A negative number is sign-extended to 64 bits before it becomes unsigned, so -1 would
        // turn into 2^64 - 1.
        case ValueKind::Int32: return lib.plist_new_uint(static_cast<std::uint64_t>(value.As<std::int32_t>()));
        case ValueKind::Int64: return lib.plist_new_uint(static_cast<std::uint64_t>(value.As<std::int64_t>()));
        case ValueKind::Float64: return lib.plist_new_real(value.As<double>());
        case ValueKind::String: return lib.plist_new_string(value.Utf8().c_str());
        case ValueKind::Array: {
            // Reads the array as bytes, so byte arrays are the array type to pass here.
            const auto bytes = value.AsArray().Raw<std::uint8_t>();
            return lib.plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        case ValueKind::List: {
            plist_t array = lib.plist_new_array();
            for (const auto& item : value.AsList()) lib.plist_array_append_item(array, ToPlist(lib, item));
            return array;
        }
        case ValueKind::Map: {
            plist_t dict = lib.plist_new_dict();
            for (const auto& entry : value.AsMap()) {
                lib.plist_dict_set_item(dict, entry.key.Utf8().c_str(), ToPlist(lib, entry.value));
            }
            return dict;
        }
        // Records the failure and still returns a real node, so the parent can be completed and
        // freed as usual.
        default: ADD_FAILURE() << "no libplist form for " << ToString(value.Kind()); return lib.plist_new_bool(0);
    }
}

DynamicValue Corpus() {
    // Integers sit on both sides of the one-, two- and four-byte limits. Fifteen characters is the
    // first length that no longer fits in the marker byte, and "plain" occurs twice so that
    // repeated strings are covered. Nulls are left out because ToPlist has no form for them.
    return DynamicMap{
        {"ints", DynamicList{0, 1, 255, 256, 65535, 65536, std::numeric_limits<std::int32_t>::max(),
                             std::int64_t{4294967295}, std::int64_t{1} << 40,
                             std::numeric_limits<std::int64_t>::max()}},
        {"reals", DynamicList{0.1, 1.5, -2.25, 1e300}},
        {"text", DynamicList{"", "plain", "fifteen chars!!", u"caf\u00e9", u"\u65e5\u672c\u8a9e",
                             u"pizza \U0001F355", std::u16string(300, u'w')}},
        {"flags", DynamicList{true, false}},
        {"data", TypedArray::Bytes({0, 1, 2, 250, 255})},
        {"nested", DynamicMap{{"a", DynamicMap{{"b", DynamicList{}}, {"c", "plain"}}}}},
    };
}

// The binary form libplist writes for the tree, which it frees.
std::vector<std::uint8_t> WrittenByLibplist(const LibPlist& lib, plist_t root) {
    // Stays null if libplist produces nothing. The tree is freed before that check, so the
    // exception does not leak it.
    char* bin = nullptr;
    std::uint32_t length = 0;
    lib.plist_to_bin(root, &bin, &length);
    lib.plist_free(root);
    if (bin == nullptr) throw std::runtime_error("libplist wrote nothing");
    std::vector<std::uint8_t> bytes(bin, bin + length);
    lib.plist_to_bin_free(bin);
    return bytes;
}

TEST(PlistInterop, WhatLibplistWritesWeRead) {
    const LibPlist& lib = LibPlist::Get();
    EXPECT_EQ(Plist::Decode(WrittenByLibplist(lib, ToPlist(lib, Corpus()))), Corpus());
}

TEST(PlistInterop, WhatWeWriteLibplistReads) {
    const LibPlist& lib = LibPlist::Get();
    const auto bytes = Plist::Encode(Corpus());
    // Stays null if libplist cannot parse the bytes, which is why the assertion precedes any use
    // of the tree.
    plist_t root = nullptr;
    lib.plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FromPlist(lib, root), Corpus());
    lib.plist_free(root);
}

TEST(PlistInterop, NegativeIntegersAreEightByteSignedForLibplist) {
    const LibPlist& lib = LibPlist::Get();
    const auto bytes = Plist::Encode(DynamicList{-1, -70000});
    plist_t root = nullptr;
    lib.plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    ASSERT_NE(root, nullptr);
    // libplist returns the raw 64 bits as unsigned; casting them back to signed recovers the
    // negative number.
    std::uint64_t v = 0;
    lib.plist_get_uint_val(lib.plist_array_get_item(root, 0), &v);
    EXPECT_EQ(static_cast<std::int64_t>(v), -1);
    lib.plist_get_uint_val(lib.plist_array_get_item(root, 1), &v);
    EXPECT_EQ(static_cast<std::int64_t>(v), -70000);
    lib.plist_free(root);
}

// The tick nearest the exact value of a double of seconds, in integers only.
std::int64_t NearestTick(double seconds) {
    // frexp splits the value into a mantissa below 1 and a power of two, and scaling by 2^53 makes
    // the mantissa a whole number without loss. For 1.5 the mantissa is 0.75 and the exponent 1,
    // so scaled is 0.75 * 2^53 * 10^7, and shifting right by 52 gives 15,000,000 ticks. The
    // product needs about 77 bits, hence __int128.
    int exponent = 0;
    const double mantissa = std::frexp(seconds, &exponent);
    const auto scaled = static_cast<__int128>(std::ldexp(mantissa, 53)) * 10'000'000;  // ticks * 2^(53 - exponent)
    const int shift = 53 - exponent;
    if (shift <= 0) return static_cast<std::int64_t>(scaled * (__int128{1} << -shift));
    const __int128 half = __int128{1} << (shift - 1);
    // Negative values are negated before the shift and back afterwards, because shifting a
    // negative number right rounds downwards. Halves thus round away from zero on both sides.
    return static_cast<std::int64_t>(scaled >= 0 ? (scaled + half) >> shift : -((-scaled + half) >> shift));
}

TEST(PlistInterop, DatesLibplistWritesReadToTheTick) {
    const LibPlist& lib = LibPlist::Get();
    const std::int64_t epoch = engine::DateTime(2001, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    for (std::int32_t seconds : {0, 1, -1, 1000, -1000, 300'000'000, -300'000'000, 536'870'911, 800'000'000,
                                 -2'000'000'000, 2'147'483'647}) {
        for (std::int32_t micros : {0, 1, 123'456, 500'000, 999'999}) {
            SCOPED_TRACE(testing::Message() << seconds << " s " << micros << " us");
            const auto bytes = WrittenByLibplist(lib, lib.plist_new_date(seconds, micros));
            // The single object follows the eight-byte magic, so byte 8 is its marker, 0x33 for a
            // date, and bytes 9 to 16 hold a big-endian double.
            ASSERT_EQ(bytes[8], 0x33);
            std::uint64_t bits = 0;
            for (int i = 9; i < 17; ++i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
            double stored;
            std::memcpy(&stored, &bits, 8);

            // Decoded dates are in local time, so they are converted back before the epoch is
            // subtracted.
            const std::int64_t got =
                Plist::Decode(bytes).As<engine::DateTime>().ToUniversalTime().Ticks() - epoch;
            // A tick is 100 ns. The microseconds are added even before 2001: -1 s and 500,000 us
            // mean -10,000,000 + 5,000,000 = -5,000,000 ticks.
            const std::int64_t meant = std::int64_t{seconds} * 10'000'000 + std::int64_t{micros} * 10;
            EXPECT_EQ(got, NearestTick(stored));
            // Within 2^29 seconds of 2001 a double holds every tick; beyond, the
            // stored value itself may lie a tick away.
            if (std::abs(seconds) < (1 << 29)) {
                // Below 2^29 seconds neighbouring doubles are at most 2^-24 s apart, about 60 ns.
                // The error is then at most 30 ns, less than half a tick, so rounding restores the
                // intended tick.
                EXPECT_EQ(got, meant);
            }
            // Near 2^31 seconds the spacing is about 2.4 ticks, so storing can shift the value by
            // 1.2 ticks before it is rounded to a whole one.
            EXPECT_LE(std::abs(got - meant), 2);
        }
    }
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
