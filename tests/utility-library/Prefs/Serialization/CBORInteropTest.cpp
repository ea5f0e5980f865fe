// Our CBOR against libcbor: what either writes, the other reads to the same value.
#include <cstdlib>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "utility-library/Prefs/Serialization/CBOR.h"
#include "utility-library/Prefs/Serialization/InteropLibraries.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/ValuePrinter.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using Testing::LibCbor;

// Picks the smallest of Int32, Int64 and UInt64 that holds n, so a number read through libcbor
// gets the kind the corpus gave it. 2147483647 stays Int32, 2147483648 becomes Int64, and 2^63 and
// above stay UInt64.
DynamicValue Narrow(std::uint64_t n) {
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(n);
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<std::int64_t>(n);
    return n;
}

// Rebuilds a value from a libcbor tree by recursion. It only borrows the item: the array and map
// handles point into the tree without adding references, so the caller must keep the root alive
// during the call and release it afterwards.
DynamicValue FromCbor(const LibCbor& lib, cbor_item_t* item) {
    switch (lib.cbor_typeof(item)) {
        case CBOR_TYPE_UINT: return Narrow(lib.cbor_get_int(item));
        case CBOR_TYPE_NEGINT: {
            // CBOR stores a negative number as n, meaning -1 - n, so -500 arrives as 499. An n of
            // 0x7FFFFFFF gives exactly the Int32 minimum. The Int64 minimum in the corpus has n =
            // 2^63 - 1, the largest n the signed cast can hold.
            const std::uint64_t n = lib.cbor_get_int(item);
            if (n <= 0x7FFFFFFF) return static_cast<std::int32_t>(-1 - static_cast<std::int64_t>(n));
            return -1 - static_cast<std::int64_t>(n);
        }
        case CBOR_TYPE_STRING:
            return ToUtf16(std::string_view(reinterpret_cast<const char*>(lib.cbor_string_handle(item)),
                                            lib.cbor_string_length(item)));
        case CBOR_TYPE_ARRAY: {
            DynamicList items;
            cbor_item_t** handle = lib.cbor_array_handle(item);
            for (std::size_t i = 0; i < lib.cbor_array_size(item); ++i) items.push_back(FromCbor(lib, handle[i]));
            return items;
        }
        case CBOR_TYPE_MAP: {
            DynamicMap map;
            cbor_pair* pairs = lib.cbor_map_handle(item);
            for (std::size_t i = 0; i < lib.cbor_map_size(item); ++i) {
                map.Set(FromCbor(lib, pairs[i].key), FromCbor(lib, pairs[i].value));
            }
            return map;
        }
        case CBOR_TYPE_FLOAT_CTRL:
            switch (lib.cbor_float_get_width(item)) {
                // Width 0 marks simple values that carry no float, so booleans have to be picked
                // out before the rest is taken as null.
                case CBOR_FLOAT_0:
                    if (lib.cbor_is_bool(item)) return lib.cbor_get_bool(item);
                    return {};  // null
                case CBOR_FLOAT_64: return lib.cbor_float_get_float(item);
                // Half and single widths both become Float32. Narrowing loses nothing, because the
                // double returned was widened from one of them.
                default: return static_cast<float>(lib.cbor_float_get_float(item));
            }
        // Byte strings and tags end up here. ADD_FAILURE records the failure without stopping, so
        // the walk still needs a value to return.
        default: ADD_FAILURE() << "unexpected item type"; return {};
    }
}

// Builds a libcbor tree by recursion. The result carries one reference, which the caller must
// release or hand over to a container.
cbor_item_t* ToCbor(const LibCbor& lib, const DynamicValue& value) {
    switch (value.Kind()) {
        case ValueKind::Null: return lib.cbor_new_null();
        case ValueKind::Boolean: return lib.cbor_build_bool(value.As<bool>());
        case ValueKind::Int32: {
            const std::int32_t v = value.As<std::int32_t>();
            // The call fixes the width, not the number: 23 goes out with a four-byte argument, so
            // our decoder also meets integers that are not in their shortest form.
            if (v >= 0) return lib.cbor_build_uint32(static_cast<std::uint32_t>(v));
            return lib.cbor_build_negint32(static_cast<std::uint32_t>(-1 - static_cast<std::int64_t>(v)));
        }
        case ValueKind::Int64: {
            const std::int64_t v = value.As<std::int64_t>();
            if (v >= 0) return lib.cbor_build_uint64(static_cast<std::uint64_t>(v));
            // For a negative v, -1 - v cannot overflow: the Int64 minimum gives 2^63 - 1, while
            // plain negation would not fit.
            return lib.cbor_build_negint64(static_cast<std::uint64_t>(-1 - v));
        }
        case ValueKind::UInt64: return lib.cbor_build_uint64(value.As<std::uint64_t>());
        case ValueKind::Float32: return lib.cbor_build_float4(value.As<float>());
        case ValueKind::Float64: return lib.cbor_build_float8(value.As<double>());
        // The length is taken up to the first zero byte, so corpus text must not contain U+0000.
        case ValueKind::String: return lib.cbor_build_string(value.Utf8().c_str());
        case ValueKind::List: {
            cbor_item_t* array = lib.cbor_new_definite_array(value.AsList().size());
            // Pushing adds a reference, and cbor_move first drops the one ToCbor returned. The
            // array thus ends as sole owner, and releasing the root frees the whole tree.
            for (const auto& item : value.AsList()) lib.cbor_array_push(array, lib.cbor_move(ToCbor(lib, item)));
            return array;
        }
        case ValueKind::Map: {
            cbor_item_t* map = lib.cbor_new_definite_map(value.AsMap().Count());
            for (const auto& entry : value.AsMap()) {
                lib.cbor_map_add(map, cbor_pair{lib.cbor_move(ToCbor(lib, entry.key)),
                                                lib.cbor_move(ToCbor(lib, entry.value))});
            }
            return map;
        }
        default: ADD_FAILURE() << "no libcbor form for " << ToString(value.Kind()); return lib.cbor_new_null();
    }
}

// The common values: integers, floats, text, arrays, string-keyed maps, booleans, null.
DynamicValue Corpus() {
    DynamicList text{"", "a", "plain ascii text", u"caf\u00e9", u"\u65e5\u672c\u8a9e", u"pizza \U0001F355 slice",
                     std::u16string(1000, u'q')};
    // The integers sit on both sides of each change in head size, such as 23 and 24, 255 and 256,
    // or -24 and -25.
    return DynamicMap{
        {"ints", DynamicList{0, 23, 24, 255, 256, 65535, 65536, std::numeric_limits<std::int32_t>::max(), -1, -24,
                             -25, -256, -257, std::numeric_limits<std::int32_t>::min(), std::int64_t{1} << 40,
                             -(std::int64_t{1} << 40), std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::uint64_t>::max()}},
        {"floats", DynamicList{1.5f, -0.25f, std::numeric_limits<float>::infinity(), 0.1, -1e300}},
        {"text", text},
        {"flags", DynamicList{true, false, DynamicValue()}},
        {"nested", DynamicMap{{"a", DynamicMap{{"b", DynamicList{DynamicMap{}, DynamicList{}}}}}, {"", 0}}},
    };
}

TEST(CborInterop, WhatLibcborWritesWeRead) {
    const LibCbor& lib = LibCbor::Get();
    cbor_item_t* item = ToCbor(lib, Corpus());
    unsigned char* buffer = nullptr;
    std::size_t capacity = 0;
    const std::size_t length = lib.cbor_serialize_alloc(item, &buffer, &capacity);
    lib.cbor_decref(&item);
    // A length of zero means serialization failed, so the test stops before the buffer is used.
    ASSERT_GT(length, 0u);
    const std::vector<std::uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    EXPECT_EQ(CBOR::Decode(bytes), Corpus());
}

TEST(CborInterop, WhatWeWriteLibcborReads) {
    const LibCbor& lib = LibCbor::Get();
    // References are off because they are written as unassigned simple values, which libcbor does
    // not know as strings.
    const auto bytes = CBOR::Encode(Corpus(), false);
    cbor_load_result result{};
    cbor_item_t* item = lib.cbor_load(bytes.data(), bytes.size(), &result);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(result.error.code, CBOR_ERR_NONE);
    // Equal counts show that libcbor took the whole message as one item, with no bytes left over.
    EXPECT_EQ(result.read, bytes.size());
    EXPECT_EQ(FromCbor(lib, item), Corpus());
    lib.cbor_decref(&item);
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
