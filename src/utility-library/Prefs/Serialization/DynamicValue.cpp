/*
 * Implements the dynamic value and the containers it can hold: deep copy and destruction,
 * equality, hashing, display text, and the map, queue and stack operations. Container values sit
 * in heap boxes, whose copying and deletion pass through Clone and Destroy; these share per-thread
 * level counters and queues so that deep nesting does not deepen the call stack. Equality and Hash
 * are written as a pair, since DynamicMap finds its keys by hash first and equality second. The
 * map keeps its entries in a vector and adds a hash index over their positions once it outgrows
 * linear search.
 */
#include "utility-library/Prefs/Serialization/DynamicValue.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Exceptions.h"
#include "utility-library/Prefs/Serialization/RecordObject.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {

// The switch has no default, so a compiler can warn when a new kind lacks a name; a number outside
// the enumeration falls through to "unknown".
const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null: return "null";
        case ValueKind::Boolean: return "boolean";
        case ValueKind::UInt8: return "unsigned 8-bit integer";
        case ValueKind::Char: return "character";
        case ValueKind::Int16: return "signed 16-bit integer";
        case ValueKind::UInt16: return "unsigned 16-bit integer";
        case ValueKind::Int32: return "signed 32-bit integer";
        case ValueKind::UInt32: return "unsigned 32-bit integer";
        case ValueKind::Int64: return "signed 64-bit integer";
        case ValueKind::UInt64: return "unsigned 64-bit integer";
        case ValueKind::Float32: return "32-bit float";
        case ValueKind::Float64: return "64-bit float";
        case ValueKind::DateTime: return "date-time";
        case ValueKind::Vector2: return "2-vector";
        case ValueKind::Vector3: return "3-vector";
        case ValueKind::Vector4: return "4-vector";
        case ValueKind::Color: return "colour";
        case ValueKind::Color32: return "colour32";
        case ValueKind::Rect: return "rectangle";
        case ValueKind::Quaternion: return "rotation";
        case ValueKind::Bounds: return "bounds";
        case ValueKind::String: return "string";
        case ValueKind::List: return "list";
        case ValueKind::Map: return "map";
        case ValueKind::Queue: return "queue";
        case ValueKind::Stack: return "stack";
        case ValueKind::Array: return "typed array";
        case ValueKind::Record: return "record object";
        case ValueKind::Opaque: return "value without a code";
    }
    return "unknown";
}

// ---- Boxes -----------------------------------------------------------------

// Copying and destroying a container recurse once per level of nesting. The
// readers never build more than kMaxNestingDepth levels, but an application can
// build any depth, so past kInlineLevels the work is queued instead and done by
// the outermost call, a level at a time: the stack stays shallow whatever the depth.
namespace {

// The outermost call counts as level 1, so levels 1 to 64 are handled by plain recursion and a
// container at level 65 is the first to be queued.
constexpr int kInlineLevels = 64;

template <class T>
struct PendingCopy {
    // Neither pointer owns its object. The source must stay unchanged, and the target must keep
    // its address, until the outermost call has drained the queue.
    const T* from;
    T* to;
};
using AnyPendingCopy = std::variant<PendingCopy<DynamicList>, PendingCopy<DynamicMap>, PendingCopy<DynamicQueue>,
                                    PendingCopy<DynamicStack>, PendingCopy<TypedArray>>;
using AnyPendingDelete = std::variant<DynamicList*, DynamicMap*, DynamicQueue*, DynamicStack*, TypedArray*>;

// The queues live on the outermost call's stack; these only point to them.
thread_local int copyLevels = 0;
// Set only while an outermost call is running, that is, while the matching level count is above
// zero; Clone and Destroy test the count before they use the pointer.
thread_local std::vector<AnyPendingCopy>* pendingCopies = nullptr;
thread_local int deleteLevels = 0;
thread_local std::vector<AnyPendingDelete>* pendingDeletes = nullptr;

template <class T>
T* NewEmpty() {
    if constexpr (std::is_same_v<T, TypedArray>) {
        // Only a placeholder: the queued assignment later replaces its element type and dimensions
        // along with its contents.
        return new TypedArray(ElementType::Any(), std::vector<std::int32_t>{0});
    } else {
        return new T();
    }
}

// One more level for as long as it lives.
class Level {
public:
    explicit Level(int& levels) noexcept : levels_(++levels) {}
    // Runs during unwinding too, so a copy that throws halfway leaves the count right for the next
    // one on this thread.
    ~Level() { --levels_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& levels_;
};

// The outermost call: owns the queue while it lives.
template <class Pending>
class Outermost {
public:
    Outermost(int& levels, std::vector<Pending>*& active) noexcept : levels_(levels), active_(active) {
        levels_ = 1;
        active_ = &queue_;
    }
    // Back to the idle state, also after an exception. A count left above zero would make the next
    // call on this thread take itself for a nested one and reach for a queue that no longer
    // exists.
    ~Outermost() {
        levels_ = 0;
        active_ = nullptr;
    }
    Outermost(const Outermost&) = delete;
    Outermost& operator=(const Outermost&) = delete;

    // Runs `work` on each queued item, including those queued meanwhile.
    template <class F>
    void Drain(F work) {
        while (!queue_.empty()) {
            // Taken out by value before the work runs, because the work may queue more items and
            // so reallocate the vector.
            const Pending next = queue_.back();
            queue_.pop_back();
            std::visit(work, next);
        }
    }

private:
    int& levels_;
    std::vector<Pending>*& active_;
    std::vector<Pending> queue_;
};

// Returns a new deep copy that the caller owns. The level count picks one of three paths: queue
// the contents, recurse, or act as the outermost call that starts the copy and finishes what was
// queued.
template <class T>
T* Clone(const T& value) {
    if (copyLevels >= kInlineLevels) {
        // An empty container now, filled once the levels above it are done.
        std::unique_ptr<T> empty(NewEmpty<T>());
        // Queued before the pointer is released, so if the queue cannot grow, the empty container
        // is still freed by its unique_ptr.
        pendingCopies->push_back(PendingCopy<T>{&value, empty.get()});
        return empty.release();
    }
    if (copyLevels > 0) {
        Level level(copyLevels);
        return new T(value);
    }
    Outermost<AnyPendingCopy> outermost(copyLevels, pendingCopies);
    std::unique_ptr<T> copy(new T(value));  // on an error, takes the partly filled containers with it
    // The count is back at 1 here, so each queued container can copy 63 further levels inline
    // before anything is queued again. The assignment fills the very object that its parent
    // already points to.
    outermost.Drain([](const auto& pending) { *pending.to = *pending.from; });
    return copy.release();
}

// Mirrors Clone for deletion, but must not throw. A queued container is detached from its parent,
// whose own deletion goes on at once; the outermost call deletes it afterwards.
template <class T>
void Destroy(T* value) noexcept {
    if (deleteLevels >= kInlineLevels) {
        try {
            pendingDeletes->push_back(value);
            return;
        } catch (...) {
            // No memory to queue it: destroy it here after all.
        }
    }
    // Also reached when queuing failed: the count is then at least 64, so deletion carries on by
    // recursion.
    if (deleteLevels > 0) {
        Level level(deleteLevels);
        delete value;
        return;
    }
    Outermost<AnyPendingDelete> outermost(deleteLevels, pendingDeletes);
    delete value;
    outermost.Drain([](auto* pending) { delete pending; });
}

}  // namespace

// Clone and Destroy are local to this file, so each container type needs both overloads here. A
// new container type also needs an entry in AnyPendingCopy and AnyPendingDelete, and a case in
// NewEmpty if it has no default constructor.
DynamicList* CloneBoxed(const DynamicList& value) { return Clone(value); }
DynamicMap* CloneBoxed(const DynamicMap& value) { return Clone(value); }
DynamicQueue* CloneBoxed(const DynamicQueue& value) { return Clone(value); }
DynamicStack* CloneBoxed(const DynamicStack& value) { return Clone(value); }
TypedArray* CloneBoxed(const TypedArray& value) { return Clone(value); }
void DestroyBoxed(DynamicList* value) noexcept { Destroy(value); }
void DestroyBoxed(DynamicMap* value) noexcept { Destroy(value); }
void DestroyBoxed(DynamicQueue* value) noexcept { Destroy(value); }
void DestroyBoxed(DynamicStack* value) noexcept { Destroy(value); }
void DestroyBoxed(TypedArray* value) noexcept { Destroy(value); }

// ---- DynamicValue -------------------------------------------------------------

DynamicValue::DynamicValue(const char* utf8) : v_(ToUtf16(utf8)) {}
DynamicValue::DynamicValue(const std::string& utf8) : v_(ToUtf16(utf8)) {}
// Each container is taken by value and moved into its box, so a caller that passes a temporary or
// a moved container avoids a deep copy.
DynamicValue::DynamicValue(DynamicList v) : v_(Box<DynamicList>(new DynamicList(std::move(v)))) {}
DynamicValue::DynamicValue(DynamicMap v) : v_(Box<DynamicMap>(new DynamicMap(std::move(v)))) {}
DynamicValue::DynamicValue(DynamicQueue v) : v_(Box<DynamicQueue>(new DynamicQueue(std::move(v)))) {}
DynamicValue::DynamicValue(DynamicStack v) : v_(Box<DynamicStack>(new DynamicStack(std::move(v)))) {}
DynamicValue::DynamicValue(TypedArray v) : v_(Box<TypedArray>(new TypedArray(std::move(v)))) {}
DynamicValue::DynamicValue(std::shared_ptr<RecordObject> v) noexcept {
    // An empty pointer leaves the value null instead of making an empty record. Equality, Hash and
    // ToString rely on this, as they dereference the pointer unchecked.
    if (v) v_ = decltype(v_)(std::move(v));
}

void DynamicValue::ThrowCast(const char* held) {
    throw engine::InvalidCastException(std::string("Specified cast is not valid: the value is a ") + held + ".");
}

std::string DynamicValue::Utf8() const { return ToUtf8(AsString()); }

// One shared instance, built on first use, so that DynamicMap::Get can return a reference even
// when the key is absent.
const DynamicValue& NullValue() noexcept {
    static const DynamicValue null;
    return null;
}

namespace {

template <class F, class Storage>
decltype(auto) VisitStorage(F&& f, const Storage& storage) {
    return storage.Visit(f);
}

// NaN counts as equal to NaN, unlike the built-in comparison; otherwise a NaN key could be stored
// in a map but never found again.
bool SameFloat(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Compares component by component instead of byte by byte, so that +0 matches -0 and NaNs with
// different bits match each other, as for single floats. T must consist of nothing but floats, as
// its bytes are copied straight into a float array.
template <class T>
bool SameFloats(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(float) == 0);
    float fa[sizeof(T) / sizeof(float)];
    float fb[sizeof(T) / sizeof(float)];
    std::memcpy(fa, &a, sizeof(T));
    std::memcpy(fb, &b, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        if (!SameFloat(fa[i], fb[i])) return false;
    }
    return true;
}

// The result depends on the argument order, so lists with the same items in another order normally
// hash differently.
std::size_t Mix(std::size_t seed, std::size_t h) { return seed ^ (h + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2)); }

std::size_t HashFloat(double d) {
    if (d == 0) return 0;  // +0 and -0 are equal
    // One fixed hash for every NaN, whatever its bits, because SameFloat treats them all as equal.
    if (std::isnan(d)) return 0x7FF8;
    return std::hash<double>{}(d);
}

template <class T>
std::size_t HashFloats(const T& v) {
    float f[sizeof(T) / sizeof(float)];
    std::memcpy(f, &v, sizeof(T));
    std::size_t h = 0;
    for (float x : f) h = Mix(h, HashFloat(x));
    return h;
}

}  // namespace

bool operator==(const DynamicValue& a, const DynamicValue& b) {
    // Values of different kinds are never equal, even when the numbers agree: a 32-bit 5 and a
    // 64-bit 5 are two separate map keys.
    if (a.v_.index() != b.v_.index()) return false;
    return VisitStorage(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            // GetIf cannot return null here, since both values hold the same alternative.
            const T& y = *b.v_.template GetIf<T>();
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return SameFloat(x, y);
            } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                 std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
                                 std::is_same_v<T, Rect> || std::is_same_v<T, Quaternion> ||
                                 std::is_same_v<T, Bounds>) {
                return SameFloats(x, y);
            } else if constexpr (std::is_same_v<T, Color32>) {
                return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return x == y;  // the ticks, as the engine compares dates
            } else if constexpr (std::is_same_v<T, std::shared_ptr<RecordObject>>) {
                // Records compare by identity: two wrappers are equal when they refer to the same
                // instance, and equal contents in separate instances do not count.
                return x->Instance() == y->Instance();
            } else if constexpr (std::is_same_v<T, Box<DynamicList>> || std::is_same_v<T, Box<DynamicMap>> ||
                                 std::is_same_v<T, Box<DynamicQueue>> || std::is_same_v<T, Box<DynamicStack>> ||
                                 std::is_same_v<T, Box<TypedArray>>) {
                return *x == *y;
            } else {
                return x == y;
            }
        },
        a.v_);
}

// Equal values must give equal hashes, so each branch uses no more than operator== compares. A
// change to one of the two functions needs the matching change in the other.
std::size_t DynamicValue::Hash() const {
    const std::size_t kind = v_.index();
    const std::size_t h = VisitStorage(
        [](const auto& x) -> std::size_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return HashFloat(x);
            } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                 std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
                                 std::is_same_v<T, Rect> || std::is_same_v<T, Quaternion> ||
                                 std::is_same_v<T, Bounds>) {
                return HashFloats(x);
            } else if constexpr (std::is_same_v<T, Color32>) {
                return (std::size_t{x.r} << 24) | (std::size_t{x.g} << 16) | (std::size_t{x.b} << 8) | x.a;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                // The ticks alone, without the DateTimeKind: dates with the same ticks are equal
                // and so must share a hash.
                return std::hash<std::int64_t>{}(x.Ticks());
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                return std::hash<std::u16string_view>{}(x);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<RecordObject>>) {
                return std::hash<const void*>{}(x->Instance());
            } else if constexpr (std::is_same_v<T, OpaqueValue>) {
                return Mix(std::hash<std::string>{}(x.typeName), std::hash<std::int64_t>{}(x.bits));
            } else if constexpr (std::is_same_v<T, Box<DynamicList>> || std::is_same_v<T, Box<DynamicQueue>> ||
                                 std::is_same_v<T, Box<DynamicStack>>) {
                std::size_t seed = 0;
                for (const auto& item : *x) seed = Mix(seed, item.Hash());
                return seed;
            } else if constexpr (std::is_same_v<T, Box<DynamicMap>>) {
                std::size_t sum = 0;  // order-independent, as map equality is
                for (const auto& entry : *x) sum += Mix(entry.key.Hash(), entry.value.Hash());
                return sum;
            } else if constexpr (std::is_same_v<T, Box<TypedArray>>) {
                // Elements are left out, so arrays of the same length and element kind share a
                // hash and equality has to tell them apart.
                return Mix(x->Count(), static_cast<std::size_t>(x->Type().Kind()));
            } else {
                return std::hash<T>{}(x);
            }
        },
        v_);
    // Mixing in the kind separates values whose contents hash alike, such as an empty list and an
    // empty queue, which both give 0 above.
    return Mix(kind, h);
}

namespace {

std::string FloatText(double d) {
    char buffer[40];
    // Nine significant digits are enough to tell any two 32-bit floats apart, but a 64-bit float
    // may be shortened. The float 0.1 prints as 0.100000001, the double 0.1 as 0.1.
    std::snprintf(buffer, sizeof buffer, "%.9g", d);
    return buffer;
}

template <class T>
std::string FloatsText(const T& v) {
    float f[sizeof(T) / sizeof(float)];
    std::memcpy(f, &v, sizeof(T));
    std::string text = "(";
    for (std::size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        if (i) text += ", ";
        text += FloatText(f[i]);
    }
    return text + ")";
}

}  // namespace

// Text for display, not for reading back: containers give only their size, so the call never
// descends into nested values.
std::string DynamicValue::ToString() const {
    return VisitStorage(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // This branch and the one for bool must come before the integral one, since both
                // types are integral in C++; the character A would otherwise print as 65.
                return ToUtf8(std::u16string_view(&x, 1));
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(x);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return FloatText(x);
            } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                 std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
                                 std::is_same_v<T, Rect> || std::is_same_v<T, Quaternion> ||
                                 std::is_same_v<T, Bounds>) {
                return FloatsText(x);
            } else if constexpr (std::is_same_v<T, Color32>) {
                std::string text = "(";
                for (int c : {x.r, x.g, x.b, x.a}) {
                    // Longer than the opening bracket means that a component has been written
                    // already, so a separator is due.
                    if (text.size() > 1) text += ", ";
                    text += std::to_string(c);
                }
                text += ')';
                return text;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return x.ToString();
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                return ToUtf8(x);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<RecordObject>>) {
                return x->FullName();
            } else if constexpr (std::is_same_v<T, OpaqueValue>) {
                return x.typeName + "(" + std::to_string(x.bits) + ")";
            } else if constexpr (std::is_same_v<T, Box<DynamicList>>) {
                return "list of " + std::to_string(x->size()) + " items";
            } else if constexpr (std::is_same_v<T, Box<DynamicMap>>) {
                return "map of " + std::to_string(x->Count()) + " entries";
            } else if constexpr (std::is_same_v<T, Box<DynamicQueue>>) {
                return "queue of " + std::to_string(x->Count()) + " items";
            } else if constexpr (std::is_same_v<T, Box<DynamicStack>>) {
                return "stack of " + std::to_string(x->Count()) + " items";
            } else {
                // The qualified name is needed because the member ToString hides the free function
                // for kinds.
                return std::string("array of ") + std::to_string(x->Count()) + " " +
                       Serialization::ToString(x->Type().Kind()) + " elements";
            }
        },
        v_);
}

// ---- DynamicMap -----------------------------------------------------------------

DynamicMap::DynamicMap(std::size_t capacity) {
    entries_.reserve(capacity);
    if (capacity > kLinearLimit) {
        // Indexed from the start, sized for them all: each key is hashed once.
        hashes_.reserve(capacity);
        table_.assign(TableSize(capacity), 0);
    }
}

std::size_t DynamicMap::TableSize(std::size_t entries) {
    // A power of two, so that a mask can replace the modulo, and at least twice the entries, so
    // that a probe always meets an empty slot. 8 entries give 16 slots, 9 give 32 and 20 give 64.
    std::size_t size = 16;
    while (size < entries * 2) size *= 2;
    return size;
}

DynamicMap::DynamicMap(std::initializer_list<MapEntry> entries) {
    // The elements of an initializer list are const, so keys and values are copied here, not
    // moved.
    for (const auto& entry : entries) Set(entry.key, entry.value);
}

DynamicMap::DynamicMap(std::vector<MapEntry> entries) : entries_(std::move(entries)) {
    const std::size_t n = entries_.size();
    for (const auto& entry : entries_) {
        if (entry.key.IsNull()) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: key");
    }
    const bool indexed = n > kLinearLimit;
    if (indexed) {
        hashes_.reserve(n);
        table_.assign(TableSize(n), 0);
    }
    // Entries before `kept` are the map so far; a repeated key folds into them.
    std::size_t kept = 0;
    // Compacts in place. For the keys a, b, a, c the third entry finds a at 0 and only hands over
    // its value, then c moves from position 3 to 2; kept ends at 3 and the leftover tail is
    // erased.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t hash = indexed ? entries_[i].key.Hash() : 0;
        // Searching only the first `kept` entries keeps an entry from matching itself. With an
        // index the table holds just those entries anyway.
        const std::size_t at = IndexOf(entries_[i].key, hash, kept);
        if (at < kept) {
            entries_[at].value = std::move(entries_[i].value);
            continue;
        }
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        if (indexed) {
            hashes_.push_back(hash);
            InsertIndex(kept, hash);
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

std::size_t DynamicMap::IndexOf(const DynamicValue& key, std::size_t hash, std::size_t count) const {
    // The presence of the table decides how to search, not the number of entries: a map built with
    // a large capacity is indexed while still empty. Without a table the hash is ignored and
    // callers pass 0; with one it must be the key's Hash().
    if (table_.empty()) {
        if (const auto* text = key.TryGet<std::u16string>()) {
            // The common key, compared without going through every kind.
            for (std::size_t i = 0; i < count; ++i) {
                const auto* other = entries_[i].key.TryGet<std::u16string>();
                if (other && *other == *text) return i;
            }
            return count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].key == key) return i;
        }
        return count;
    }
    const std::size_t mask = table_.size() - 1;
    // Linear probing, wrapping at the end: with 16 slots a hash of 37 starts at slot 5, and slot
    // 15 is followed by slot 0. An empty slot proves that the key is absent.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t e = table_[slot];
        if (e == 0) return count;
        // The stored hash is compared first, which spares most full comparisons of keys that
        // merely landed nearby.
        if (hashes_[e - 1] == hash && entries_[e - 1].key == key) return e - 1;
    }
}

// Does not look for an equal key, so the caller must have ruled one out. The table must have a
// free slot, or the loop would not end.
void DynamicMap::InsertIndex(std::size_t entry, std::size_t hash) {
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = hash & mask;
    while (table_[slot] != 0) slot = (slot + 1) & mask;
    table_[slot] = static_cast<std::uint32_t>(entry + 1);
}

void DynamicMap::RebuildIndex() {
    // Sized for the present count, so the table can shrink as well as grow. Needed whenever
    // positions shift, because the slots hold positions in entries_.
    table_.assign(TableSize(entries_.size()), 0);
    hashes_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        hashes_[i] = entries_[i].key.Hash();
        InsertIndex(i, hashes_[i]);
    }
}

// Both arguments are the function's own objects, so they may be copies of values in this very map:
// growing entries_ cannot disturb them.
void DynamicMap::Set(DynamicValue key, DynamicValue value) {
    if (key.IsNull()) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: key");
    const bool indexed = !table_.empty();
    const std::size_t hash = indexed || entries_.size() >= kLinearLimit ? key.Hash() : 0;
    // The index is built on the first Set that finds eight entries, even if that call only
    // replaces a value. From then on hashes_ runs parallel to entries_.
    if (!indexed && entries_.size() >= kLinearLimit) RebuildIndex();
    const std::size_t at = IndexOf(key, hash);
    if (at < entries_.size()) {
        entries_[at].value = std::move(value);
        return;
    }
    entries_.push_back(MapEntry{std::move(key), std::move(value)});
    if (!table_.empty()) {
        hashes_.push_back(hash);
        // Keeps the table at most half full. The ninth entry needs 18 slots, more than 16, so the
        // table goes to 32, which lasts until the seventeenth entry. The rebuild already includes
        // the new entry, hence the else.
        if (entries_.size() * 2 > table_.size()) {
            RebuildIndex();
        } else {
            InsertIndex(entries_.size() - 1, hash);
        }
    }
}

// The key is hashed only when an index exists. The pointer leads into entries_, so adding or
// removing entries can invalidate it. A null key is never stored and gives nullptr.
DynamicValue* DynamicMap::Find(const DynamicValue& key) {
    const std::size_t at = IndexOf(key, table_.empty() ? 0 : key.Hash());
    return at < entries_.size() ? &entries_[at].value : nullptr;
}

const DynamicValue* DynamicMap::Find(const DynamicValue& key) const {
    const std::size_t at = IndexOf(key, table_.empty() ? 0 : key.Hash());
    return at < entries_.size() ? &entries_[at].value : nullptr;
}

const DynamicValue& DynamicMap::Get(const DynamicValue& key) const {
    const DynamicValue* value = Find(key);
    return value ? *value : NullValue();
}

bool DynamicMap::Remove(const DynamicValue& key) {
    const std::size_t at = IndexOf(key, table_.empty() ? 0 : key.Hash());
    if (at >= entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    if (!table_.empty()) {
        hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(at));
        // Dropping to seven entries returns the map to linear search, and the index comes back
        // only when a Set finds eight again.
        if (entries_.size() < kLinearLimit) {
            table_.clear();
            hashes_.clear();
        } else {
            // Every entry behind the removed one has moved down by one, so the stored positions
            // are stale. This rehashes all remaining keys, which makes each removal from an
            // indexed map cost time in proportion to its size.
            RebuildIndex();
        }
    }
    return true;
}

void DynamicMap::Clear() {
    entries_.clear();
    hashes_.clear();
    // The table must go with the entries, since its slots would otherwise point at positions that
    // no longer exist. A map built with a large capacity thereby starts over with linear search.
    table_.clear();
}

bool operator==(const DynamicMap& a, const DynamicMap& b) {
    if (a.Count() != b.Count()) return false;
    // Keys are unique within a map, so with equal counts it is enough that each entry of one is
    // found in the other.
    for (const auto& entry : a) {
        const DynamicValue* other = b.Find(entry.key);
        if (other == nullptr || !(*other == entry.value)) return false;
    }
    return true;
}

// ---- Queue and stack ----------------------------------------------------------

DynamicValue DynamicQueue::Dequeue() {
    if (items_.empty()) throw engine::InvalidOperationException("Queue empty.");
    // Moved out first, because pop_front destroys the element.
    DynamicValue front = std::move(items_.front());
    items_.pop_front();
    return front;
}

const DynamicValue& DynamicQueue::Peek() const {
    if (items_.empty()) throw engine::InvalidOperationException("Queue empty.");
    return items_.front();
}

DynamicValue DynamicStack::Pop() {
    if (items_.empty()) throw engine::InvalidOperationException("Stack empty.");
    DynamicValue top = std::move(items_.back());
    items_.pop_back();
    return top;
}

const DynamicValue& DynamicStack::Peek() const {
    if (items_.empty()) throw engine::InvalidOperationException("Stack empty.");
    // The reference lasts only until the stack changes: a Push may reallocate the vector and a Pop
    // removes the element.
    return items_.back();
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
