#pragma once
// The errors the codecs raise for input they cannot read (damaged, truncated,
// hostile) and for values they refuse to write. One type per codec, all of them
// engine::SerializationException, so a caller can catch one codec or any.
#include <string>

#include "engine/core/Exceptions.h"

namespace OstrelCore::Utils::Prefs::Serialization {

#define OSTREL_CODEC_ERROR(Name)                                                      \
    class Name : public engine::SerializationException {                              \
    public:                                                                           \
        explicit Name(const std::string& message) : engine::SerializationException(message) {} \
    }

OSTREL_CODEC_ERROR(BinMsgException);  // tagged binary messages
OSTREL_CODEC_ERROR(BorException);     // the compact cache format
OSTREL_CODEC_ERROR(CborException);
OSTREL_CODEC_ERROR(PlistException);   // binary property lists

#undef OSTREL_CODEC_ERROR

// Containers nested deeper than this are refused by every reader and writer, so
// that neither a hostile file nor a runaway value can exhaust the stack.
inline constexpr int kMaxNestingDepth = 256;

}  // namespace OstrelCore::Utils::Prefs::Serialization
