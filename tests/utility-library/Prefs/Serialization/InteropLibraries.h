/*
 * Loads two C libraries at run time and exposes their functions as members with the same names, so
 * tests call them as lib.cbor_load(...). SharedLibrary opens the file and looks up symbols;
 * LibCbor and LibPlist each hold one and fill their function pointers from it during construction.
 * The tests reach them through the static Get, which does the loading on first use and throws if a
 * library or a symbol is absent.
 */
#pragma once
// The two independent implementations the interoperability tests compare with:
// libcbor and libplist (Debian packages, test dependencies only). They are
// opened at run time, so the test program needs no link-time dependency on
// them; each function is looked up by name with the signature its header gives.
#include <dlfcn.h>

#include <cbor.h>
#include <plist/plist.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace OstrelCore::Utils::Prefs::Serialization::Testing {

// Owns a handle that is never closed, so function pointers obtained from it stay valid after the
// object is gone. Copying is disabled.
class SharedLibrary {
public:
    explicit SharedLibrary(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Names are tried in order and the first that opens wins, so the versioned name goes
            // before the general one. RTLD_NOW reports unresolved symbols here instead of at a
            // later call.
            handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (handle_) return;
        }
        // Names the first candidate, while dlerror describes the latest failed attempt.
        throw std::runtime_error(std::string("cannot open ") + *names.begin() + ": " + dlerror());
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    template <class F>
    F Get(const char* symbol) const {
        // F must be the exact function pointer type: the cast from void* cannot check it.
        void* p = dlsym(handle_, symbol);
        if (!p) throw std::runtime_error(std::string("missing symbol ") + symbol);
        return reinterpret_cast<F>(p);
    }

private:
    void* handle_ = nullptr;  // kept open for the whole run
};

// The operand of decltype is not evaluated, so naming the function creates no link dependency. The
// leading :: selects the header's function over the member of the same name being declared.
#define OSTREL_IMPORT(name) decltype(&::name) name = library.Get<decltype(&::name)>(#name)

struct LibCbor {
    // Must stay the first member: members are initialised in declaration order, and each import
    // below calls library.Get.
    SharedLibrary library{"libcbor.so.0.8", "libcbor.so"};
    OSTREL_IMPORT(cbor_load);
    OSTREL_IMPORT(cbor_decref);
    OSTREL_IMPORT(cbor_move);
    OSTREL_IMPORT(cbor_serialize_alloc);
    OSTREL_IMPORT(cbor_typeof);
    OSTREL_IMPORT(cbor_build_uint8);
    OSTREL_IMPORT(cbor_build_uint16);
    OSTREL_IMPORT(cbor_build_uint32);
    OSTREL_IMPORT(cbor_build_uint64);
    OSTREL_IMPORT(cbor_build_negint8);
    OSTREL_IMPORT(cbor_build_negint32);
    OSTREL_IMPORT(cbor_build_negint64);
    OSTREL_IMPORT(cbor_build_float4);
    OSTREL_IMPORT(cbor_build_float8);
    OSTREL_IMPORT(cbor_build_bool);
    OSTREL_IMPORT(cbor_new_null);
    OSTREL_IMPORT(cbor_build_string);
    OSTREL_IMPORT(cbor_new_definite_array);
    OSTREL_IMPORT(cbor_array_push);
    OSTREL_IMPORT(cbor_new_definite_map);
    OSTREL_IMPORT(cbor_map_add);
    OSTREL_IMPORT(cbor_get_int);
    OSTREL_IMPORT(cbor_float_get_width);
    OSTREL_IMPORT(cbor_float_get_float);
    OSTREL_IMPORT(cbor_is_bool);
    OSTREL_IMPORT(cbor_get_bool);
    OSTREL_IMPORT(cbor_string_handle);
    OSTREL_IMPORT(cbor_string_length);
    OSTREL_IMPORT(cbor_array_size);
    OSTREL_IMPORT(cbor_array_handle);
    OSTREL_IMPORT(cbor_map_size);
    OSTREL_IMPORT(cbor_map_handle);

    static const LibCbor& Get() {
        // Built once, on the first call; if construction throws, the next call tries again.
        static const LibCbor instance;
        return instance;
    }
};

struct LibPlist {
    // Comes before the imports for the same reason as in LibCbor.
    SharedLibrary library{"libplist-2.0.so.3", "libplist-2.0.so"};
    OSTREL_IMPORT(plist_new_dict);
    OSTREL_IMPORT(plist_new_array);
    OSTREL_IMPORT(plist_new_string);
    OSTREL_IMPORT(plist_new_bool);
    OSTREL_IMPORT(plist_new_uint);
    OSTREL_IMPORT(plist_new_real);
    OSTREL_IMPORT(plist_new_data);
    OSTREL_IMPORT(plist_new_date);
    OSTREL_IMPORT(plist_free);
    OSTREL_IMPORT(plist_array_append_item);
    OSTREL_IMPORT(plist_array_get_size);
    OSTREL_IMPORT(plist_array_get_item);
    OSTREL_IMPORT(plist_dict_set_item);
    OSTREL_IMPORT(plist_dict_get_size);
    OSTREL_IMPORT(plist_dict_new_iter);
    OSTREL_IMPORT(plist_dict_next_item);
    OSTREL_IMPORT(plist_get_node_type);
    OSTREL_IMPORT(plist_get_string_val);
    OSTREL_IMPORT(plist_get_bool_val);
    OSTREL_IMPORT(plist_get_uint_val);
    OSTREL_IMPORT(plist_get_real_val);
    OSTREL_IMPORT(plist_get_data_val);
    OSTREL_IMPORT(plist_to_bin);
    OSTREL_IMPORT(plist_to_bin_free);
    OSTREL_IMPORT(plist_from_bin);

    static const LibPlist& Get() {
        static const LibPlist instance;
        return instance;
    }
};

#undef OSTREL_IMPORT

}  // namespace OstrelCore::Utils::Prefs::Serialization::Testing
