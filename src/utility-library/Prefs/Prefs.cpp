/*
 * Keeps key-value maps in memory and moves them to and from files as whole BinMsg messages.
 * Constructing a Data reads and decodes the file and keeps what the opening found, which Save
 * later hands back to the file layer; changes in between touch just the map and the dirty flag.
 * The static functions work on files by identifier, or on one shared default store that is made on
 * first use and dropped at a runtime reset.
 */
#include "utility-library/Prefs/Prefs.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/StoreFile.h"
#include "utility-library/Prefs/Serialization/BinMsg.h"

namespace OstrelCore::Utils::Prefs {
namespace {

// An embedded NUL is refused too, because C file calls end a path there and would drop the rest of
// the name. An empty identifier passes.
void CheckIdentifier(std::string_view id) {
    if (id.find('/') != std::string_view::npos || id.find('\\') != std::string_view::npos ||
        id.find("..") != std::string_view::npos || id.find('\0') != std::string_view::npos) {
        throw engine::ArgumentException("A preferences store identifier cannot hold a path separator or \"..\": '" +
                                        std::string(id) + "'.");
    }
}

std::unique_ptr<Prefs::Data>& DefaultStore() {
    static std::unique_ptr<Prefs::Data> store;
    return store;
}

}  // namespace

// ---- Prefs::Data ----------------------------------------------------------------

Prefs::Data::Data(std::string id, bool temporary) : id_(std::move(id)), temporary_(temporary), data_(16) {
    CheckIdentifier(id_);
    // An empty identifier gives a store in memory alone: nothing is read here, and Save merely
    // clears the dirty flag.
    if (id_.empty()) return;
    auto opened = engine::StoreFile::Open(
        GetPath(id_, temporary_), kMaxFileBytes, ".corrupt", Subject(),
        [this](const std::vector<std::uint8_t>& bytes) {
            if (bytes.empty()) return;  // nothing was ever stored in it
            std::size_t length = 0;
            DynamicValue root = Serialization::BinMsg::DecodePrefix(bytes, length);
            if (!root.Is<DynamicMap>()) throw engine::SerializationException("its root value is not a map");
            // A save writes the map alone, so whatever follows it is not the store's.
            if (length != bytes.size())
                throw engine::SerializationException(std::to_string(bytes.size() - length) +
                                                     " bytes follow the store's content");
            // Assigned after the checks, so a rejected file leaves the map empty.
            data_ = std::move(root.AsMap());
        });
    // The size serves Save as a first guess for its buffer, clamped to fit 32 bits; without a file
    // it stays at its default of 256.
    if (opened.bytesRead)
        initialSize_ = static_cast<std::int32_t>(std::min<std::size_t>(*opened.bytesRead, INT32_MAX));
    file_ = std::move(opened);
}

std::string Prefs::Data::Subject() const { return "[Prefs] The store '" + id_ + "'"; }

void Prefs::Data::Set(DynamicValue key, DynamicValue value) {
    data_.Set(std::move(key), std::move(value));
    dirty_ = true;
}

void Prefs::Data::DeleteKey(const DynamicValue& key) {
    if (data_.Empty()) return;
    data_.Remove(key);
    dirty_ = true;
}

void Prefs::Data::DeleteAll() {
    if (data_.Empty()) return;
    data_.Clear();
    dirty_ = true;
}

void Prefs::Data::SetData(DynamicMap data) {
    // Replacing a filled map by an empty one does count as a change, so the next Save writes the
    // empty map.
    if (data_.Empty() && data.Empty()) return;
    data_ = std::move(data);
    dirty_ = true;
}

bool Prefs::Data::Save() {
    if (!dirty_) return true;
    // Encoding comes before any file work, so an exception from it leaves both the file and the
    // dirty flag as they were.
    const auto bytes = Serialization::BinMsg::Encode(data_, static_cast<std::size_t>(initialSize_) + 32);
    if (!id_.empty()) {
        const std::string path = GetPath(id_, temporary_);
        // A failed write returns before the flag is cleared, so a later Save tries again.
        if (!engine::StoreFile::Write(path, bytes, Subject() + " at '" + path + "'", file_)) return false;
    }
    dirty_ = false;
    return true;
}

// ---- Prefs ----------------------------------------------------------------------

Prefs::Data Prefs::Load(std::string id, bool temporary) { return Data(std::move(id), temporary); }

DynamicValue Prefs::Decode(const std::vector<std::uint8_t>& bytes) { return Serialization::BinMsg::Decode(bytes); }

bool Prefs::Save(std::string_view id, const DynamicValue& value, bool temporary) {
    if (id.empty()) return true;
    // Goes to the file without the record an opened store keeps. A Data already open on the same
    // identifier does not see this value and replaces it when it next saves changes.
    return Write(id, Serialization::BinMsg::Encode(value), temporary);
}

std::string Prefs::GetPath(std::string_view id, bool temporary) {
    // Remove, Read and Write build their paths here, so this check covers them although they open
    // no Data.
    CheckIdentifier(id);
    const std::string folder =
        temporary ? engine::Application::temporaryCachePath() : engine::Application::persistentDataPath();
    std::string path = folder;
    path += "/prefs";
    if (!id.empty()) {
        path += '-';
        path += id;
    }
    path += ".txt";
    return path;
}

void Prefs::Remove(std::string_view id, bool temporary) {
    if (id.empty()) return;
    const std::string path = GetPath(id, temporary);
    if (engine::File::Exists(path)) engine::File::Delete(path);
}

std::optional<std::vector<std::uint8_t>> Prefs::Read(std::string_view id, bool temporary) {
    if (id.empty()) return std::nullopt;
    const std::string path = GetPath(id, temporary);
    std::vector<std::uint8_t> bytes;
    const int error = engine::File::TryReadAllBytes(path, bytes, Data::kMaxFileBytes);
    // ENOTDIR means that a parent of the path is not a folder, so the file cannot exist either.
    // Other errors throw, which keeps an unreadable file from passing for a missing one.
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
    if (error == EFBIG)
        throw engine::IOException("'" + path + "' is larger than " + std::to_string(Data::kMaxFileBytes) + " bytes.");
    if (error != 0) throw engine::IOException("Could not read file '" + path + "': " + std::strerror(error));
    return bytes;
}

bool Prefs::Write(std::string_view id, const std::vector<std::uint8_t>& bytes, bool temporary) {
    if (id.empty()) return true;
    return engine::FileWriter::WriteAllBytes(GetPath(id, temporary), bytes);
}

Prefs::Data& Prefs::DefaultPrefs() {
    auto& store = DefaultStore();
    if (!store) {
        // The local static registers the callback once, although the store may be made again after
        // each reset. A reset drops unsaved changes and ends the life of references returned by
        // Get.
        static const bool registered = [] {
            engine::RuntimeReset::Register([] { DefaultStore().reset(); });
            return true;
        }();
        (void)registered;
        store = std::make_unique<Data>("defaults", false);
    }
    return *store;
}

void Prefs::DeleteAll() { DefaultPrefs().DeleteAll(); }
void Prefs::DeleteKey(const DynamicValue& key) { DefaultPrefs().DeleteKey(key); }
bool Prefs::HasKey(const DynamicValue& key) { return DefaultPrefs().HasKey(key); }
void Prefs::Set(DynamicValue key, DynamicValue value) { DefaultPrefs().Set(std::move(key), std::move(value)); }
const DynamicValue& Prefs::Get(const DynamicValue& key) { return DefaultPrefs().Item(key); }

bool Prefs::Save(bool force) {
    Data& store = DefaultPrefs();
    // Data::Save returns at once on a clean store, so forcing means marking it dirty first.
    if (force) store.MarkDirty();
    return store.Save();
}

}  // namespace OstrelCore::Utils::Prefs
