// Encode and decode speed of the binary formats on a fixed corpus, in bytes of
// encoded data per second, next to two independent implementations: libcbor
// (CBOR) and libplist (binary property lists). Each side works from and to its
// own in-memory form: our DynamicValue, libcbor's item tree, libplist's nodes.
//
// Corpus: a preferences map, a list of 10,000 records, long strings, typed
// arrays. CBOR and property lists have no typed arrays: they carry the same
// numbers as lists (and bytes as byte strings or data).
#include <benchmark/benchmark.h>

#include <cbor.h>
#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "utility-library/Prefs/Serialization/BOR.h"
#include "utility-library/Prefs/Serialization/BinMsg.h"
#include "utility-library/Prefs/Serialization/CBOR.h"
#include "utility-library/Prefs/Serialization/Plist.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"

namespace {

using namespace OstrelCore::Utils::Prefs::Serialization;

// ---- Corpus ---------------------------------------------------------------------

DynamicValue Preferences() {
    return DynamicMap{
        {"device-id", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"termsOfUseAccepted", true},
        {"music-volume", 0.75},
        {"sound-volume", 1.0},
        {"language", "de"},
        {"selected-region", "Europe"},
        {"sessions", 182},
        {"games-played", 1543},
        {"last-pizza", "Hawaii"},
        {"rate-us-shown", false},
        {"rate-us-counter", 3},
        {"bonus-active", true},
        {"bonus-accepted", false},
        {"install-version", "1.4.2"},
        {"first-launch", 1700000000},
        {"unlocked", DynamicList{"Classic", "Sea", "Candy", "Robot", "Hawaii", "Fantasy"}},
        {"best-times", DynamicList{12.5, 9.75, 15.25, 8.0}},
        {"parent-gate", DynamicMap{{"passed", 4}, {"failed", 1}}},
    };
}

DynamicValue Records() {
    static const char* kinds[] = {"Classic", "Sea", "Candy", "Robot", "Hawaii", "Fantasy", "Arctic", "Halloween"};
    DynamicList records;
    records.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        records.push_back(DynamicMap{
            {"id", i},
            {"name", "pizza-" + std::to_string(i)},
            {"kind", kinds[i % 8]},
            {"price", 4.5 + (i % 100) * 0.25},
            {"active", i % 3 != 0},
            {"tags", DynamicList{kinds[(i + 1) % 8], kinds[(i + 3) % 8]}},
        });
    }
    return records;
}

DynamicValue LongStrings() {
    DynamicList strings;
    for (int i = 0; i < 64; ++i) {
        std::u16string s;
        s.reserve(8192);
        while (s.size() < 8000) s += i % 4 == 0 ? u"Pizza mit K\u00e4se und Tomaten, bitte! " : u"A cheese pizza with tomatoes, please! ";
        strings.push_back(s);
    }
    return strings;
}

constexpr int kArrayLength = 100000;

DynamicValue TypedArrays() {
    std::vector<float> floats(kArrayLength);
    std::vector<std::int32_t> ints(kArrayLength);
    std::vector<std::uint8_t> bytes(4 * kArrayLength);
    for (int i = 0; i < kArrayLength; ++i) {
        floats[i] = static_cast<float>(i) * 0.5f;
        ints[i] = i * 37 - 1000000;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    return DynamicMap{{"floats", TypedArray::Floats(floats)},
                      {"ints", TypedArray::Ints(ints)},
                      {"bytes", TypedArray::Bytes(bytes)}};
}

// The typed arrays as lists, for the formats without typed arrays.
DynamicValue ArraysAsLists(bool bytesAsData) {
    const DynamicValue arrays = TypedArrays();
    DynamicMap map;
    for (const auto& entry : arrays.AsMap()) {
        const TypedArray& a = entry.value.AsArray();
        if (bytesAsData && a.Type().Kind() == ValueKind::UInt8) {
            map.Set(entry.key, entry.value);
            continue;
        }
        DynamicList items;
        items.reserve(a.Count());
        for (std::size_t i = 0; i < a.Count(); ++i) {
            DynamicValue v = a.Get(i);
            if (v.Is<std::uint8_t>()) v = static_cast<std::int32_t>(v.As<std::uint8_t>());
            items.push_back(std::move(v));
        }
        map.Set(entry.key, std::move(items));
    }
    return map;
}

const DynamicValue& Corpus(int which, int format) {
    // format 0: typed arrays kept; 1: CBOR (all lists); 2: property lists (bytes as data).
    static const DynamicValue prefs = Preferences(), records = Records(), strings = LongStrings(),
                              arrays = TypedArrays(), cborArrays = ArraysAsLists(false),
                              plistArrays = ArraysAsLists(true);
    switch (which) {
        case 0: return prefs;
        case 1: return records;
        case 2: return strings;
        default: return format == 0 ? arrays : format == 1 ? cborArrays : plistArrays;
    }
}

const char* kCorpusNames[] = {"Preferences", "Records10k", "LongStrings", "TypedArrays"};

// ---- libcbor and libplist trees of the corpus ---------------------------------------

cbor_item_t* ToCbor(const DynamicValue& v) {
    switch (v.Kind()) {
        case ValueKind::Null: return cbor_new_null();
        case ValueKind::Boolean: return cbor_build_bool(v.As<bool>());
        case ValueKind::Int32: {
            const std::int64_t i = v.As<std::int32_t>();
            const auto n = static_cast<std::uint32_t>(i >= 0 ? i : -1 - i);
            // The narrowest head that holds it, as our writer and RFC 8949's preferred form.
            if (n <= 0xFF) return i >= 0 ? cbor_build_uint8(static_cast<std::uint8_t>(n)) : cbor_build_negint8(static_cast<std::uint8_t>(n));
            if (n <= 0xFFFF) return i >= 0 ? cbor_build_uint16(static_cast<std::uint16_t>(n)) : cbor_build_negint16(static_cast<std::uint16_t>(n));
            return i >= 0 ? cbor_build_uint32(n) : cbor_build_negint32(n);
        }
        case ValueKind::Float32: return cbor_build_float4(v.As<float>());
        case ValueKind::Float64: {
            // Four bytes when nothing is lost, as our writer.
            const double d = v.As<double>();
            const float f = static_cast<float>(d);
            if (std::isnan(d) || static_cast<double>(f) == d) return cbor_build_float4(f);
            return cbor_build_float8(d);
        }
        case ValueKind::String: return cbor_build_string(v.Utf8().c_str());
        case ValueKind::Array: {
            const auto bytes = v.AsArray().Raw<std::uint8_t>();
            return cbor_build_bytestring(bytes.data(), bytes.size());
        }
        case ValueKind::List: {
            cbor_item_t* a = cbor_new_definite_array(v.AsList().size());
            for (const auto& item : v.AsList()) cbor_array_push(a, cbor_move(ToCbor(item)));
            return a;
        }
        case ValueKind::Map: {
            cbor_item_t* m = cbor_new_definite_map(v.AsMap().Count());
            for (const auto& e : v.AsMap()) cbor_map_add(m, {cbor_move(ToCbor(e.key)), cbor_move(ToCbor(e.value))});
            return m;
        }
        default: return cbor_new_null();
    }
}

plist_t ToPlist(const DynamicValue& v) {
    switch (v.Kind()) {
        case ValueKind::Boolean: return plist_new_bool(v.As<bool>());
        case ValueKind::Int32: return plist_new_uint(static_cast<std::uint64_t>(v.As<std::int32_t>()));
        case ValueKind::Float32: return plist_new_real(v.As<float>());
        case ValueKind::Float64: return plist_new_real(v.As<double>());
        case ValueKind::String: return plist_new_string(v.Utf8().c_str());
        case ValueKind::Array: {
            const auto bytes = v.AsArray().Raw<std::uint8_t>();
            return plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        case ValueKind::List: {
            plist_t a = plist_new_array();
            for (const auto& item : v.AsList()) plist_array_append_item(a, ToPlist(item));
            return a;
        }
        case ValueKind::Map: {
            plist_t d = plist_new_dict();
            for (const auto& e : v.AsMap()) plist_dict_set_item(d, e.key.Utf8().c_str(), ToPlist(e.value));
            return d;
        }
        default: return plist_new_bool(0);
    }
}

// ---- Benchmarks ---------------------------------------------------------------------

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}

template <class Encode>
void EncodeBench(benchmark::State& state, int format, Encode encode) {
    const DynamicValue& value = Corpus(static_cast<int>(state.range(0)), format);
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = encode(value);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, size);
}

template <class Encode, class Decode>
void DecodeBench(benchmark::State& state, int format, Encode encode, Decode decode) {
    const auto bytes = encode(Corpus(static_cast<int>(state.range(0)), format));
    for (auto _ : state) {
        DynamicValue value = decode(std::span<const std::uint8_t>(bytes));
        benchmark::DoNotOptimize(&value);
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, bytes.size());
}

void BM_BinMsg_Encode(benchmark::State& s) { EncodeBench(s, 0, [](const DynamicValue& v) { return BinMsg::Encode(v); }); }
void BM_BinMsg_Decode(benchmark::State& s) {
    DecodeBench(s, 0, [](const DynamicValue& v) { return BinMsg::Encode(v); }, &BinMsg::Decode);
}
void BM_BOR_Encode(benchmark::State& s) { EncodeBench(s, 0, &BOR::Encode); }
void BM_BOR_Decode(benchmark::State& s) { DecodeBench(s, 0, &BOR::Encode, &BOR::Decode); }
void BM_CBOR_Encode(benchmark::State& s) { EncodeBench(s, 1, [](const DynamicValue& v) { return CBOR::Encode(v, false); }); }
void BM_CBOR_Decode(benchmark::State& s) {
    DecodeBench(s, 1, [](const DynamicValue& v) { return CBOR::Encode(v, false); }, &CBOR::Decode);
}
void BM_CBOR_RefsEncode(benchmark::State& s) { EncodeBench(s, 1, [](const DynamicValue& v) { return CBOR::Encode(v, true); }); }
void BM_CBOR_RefsDecode(benchmark::State& s) {
    DecodeBench(s, 1, [](const DynamicValue& v) { return CBOR::Encode(v, true); }, &CBOR::Decode);
}
void BM_Plist_Encode(benchmark::State& s) { EncodeBench(s, 2, &Plist::Encode); }
void BM_Plist_Decode(benchmark::State& s) {
    DecodeBench(s, 2, &Plist::Encode, [](std::span<const std::uint8_t> b) { return Plist::Decode(b); });
}

// What every decoder here pays whatever its format: building the value tree
// (its strings, containers and map indexes) and freeing it, as a deep copy of
// the decoded corpus.
void BM_ValueTree_Copy(benchmark::State& state) {
    const DynamicValue& value = Corpus(static_cast<int>(state.range(0)), 2);
    for (auto _ : state) {
        DynamicValue copy = value;
        benchmark::DoNotOptimize(&copy);
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
}

// Serializes the item into a buffer libcbor allocates, as a caller that needs
// the bytes does, and frees it; the bytes are kept when asked for.
std::size_t Serialize(const cbor_item_t* item, std::vector<std::uint8_t>* keep = nullptr) {
    unsigned char* buffer = nullptr;
    std::size_t capacity = 0;
    const std::size_t size = cbor_serialize_alloc(item, &buffer, &capacity);
    benchmark::DoNotOptimize(buffer);
    if (keep) keep->assign(buffer, buffer + size);
    std::free(buffer);
    return size;
}

// libcbor's encoding from the same input as ours, the corpus's dynamic values:
// its items are built (text converted to UTF-8 by our own converter),
// serialized and freed. Skipped unless the bytes are ours.
void BM_libcbor_Encode(benchmark::State& state) {
    const DynamicValue& value = Corpus(static_cast<int>(state.range(0)), 1);
    std::vector<std::uint8_t> bytes;
    cbor_item_t* first = ToCbor(value);
    const std::size_t size = Serialize(first, &bytes);
    cbor_decref(&first);
    if (bytes != CBOR::Encode(value, false)) state.SkipWithError("libcbor's bytes differ from ours");
    for (auto _ : state) {
        cbor_item_t* item = ToCbor(value);
        Serialize(item);
        cbor_decref(&item);
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, size);
}

// Only the serialization of an item tree built beforehand, whose text is
// already UTF-8: less work than either encoder above, shown for reference.
void BM_libcbor_SerializeTree(benchmark::State& state) {
    cbor_item_t* item = ToCbor(Corpus(static_cast<int>(state.range(0)), 1));
    std::size_t size = 0;
    for (auto _ : state) size = Serialize(item);
    cbor_decref(&item);
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, size);
}

void BM_libcbor_Decode(benchmark::State& state) {
    const auto bytes = CBOR::Encode(Corpus(static_cast<int>(state.range(0)), 1), false);
    for (auto _ : state) {
        cbor_load_result result;
        cbor_item_t* item = cbor_load(bytes.data(), bytes.size(), &result);
        benchmark::DoNotOptimize(item);
        cbor_decref(&item);
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, bytes.size());
}

// Writes the tree as a binary property list into a buffer libplist allocates,
// and frees it; the bytes are kept when asked for.
std::size_t ToBinary(plist_t root, std::vector<std::uint8_t>* keep = nullptr) {
    char* bin = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    benchmark::DoNotOptimize(bin);
    if (keep) keep->assign(bin, bin + length);
    plist_to_bin_free(bin);
    return length;
}

// libplist's encoding of a tree built beforehand. Its bytes are not ours: it
// writes every repeated object once (we: strings shorter than 256 units) and a
// real in four bytes when nothing is lost (we: eight), so each side's rate is of
// its own size. Skipped unless its bytes decode to the values ours decode to.
void BM_libplist_Encode(benchmark::State& state) {
    const DynamicValue& value = Corpus(static_cast<int>(state.range(0)), 2);
    plist_t root = ToPlist(value);
    std::vector<std::uint8_t> bytes;
    const std::size_t size = ToBinary(root, &bytes);
    if (Plist::Decode(bytes) != Plist::Decode(Plist::Encode(value)))
        state.SkipWithError("libplist's bytes decode to other values than ours");
    for (auto _ : state) ToBinary(root);
    plist_free(root);
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, size);
}

void BM_libplist_Decode(benchmark::State& state) {
    const auto bytes = Plist::Encode(Corpus(static_cast<int>(state.range(0)), 2));
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
        benchmark::DoNotOptimize(root);
        plist_free(root);
    }
    state.SetLabel(kCorpusNames[state.range(0)]);
    Report(state, bytes.size());
}

#define CORPUS ->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_BinMsg_Encode) CORPUS;
BENCHMARK(BM_BinMsg_Decode) CORPUS;
BENCHMARK(BM_BOR_Encode) CORPUS;
BENCHMARK(BM_BOR_Decode) CORPUS;
BENCHMARK(BM_CBOR_Encode) CORPUS;
BENCHMARK(BM_CBOR_Decode) CORPUS;
BENCHMARK(BM_CBOR_RefsEncode) CORPUS;
BENCHMARK(BM_CBOR_RefsDecode) CORPUS;
BENCHMARK(BM_libcbor_Encode) CORPUS;
BENCHMARK(BM_libcbor_SerializeTree) CORPUS;
BENCHMARK(BM_libcbor_Decode) CORPUS;
BENCHMARK(BM_Plist_Encode) CORPUS;
BENCHMARK(BM_Plist_Decode) CORPUS;
BENCHMARK(BM_libplist_Encode) CORPUS;
BENCHMARK(BM_libplist_Decode) CORPUS;
BENCHMARK(BM_ValueTree_Copy) CORPUS;

}  // namespace

BENCHMARK_MAIN();
