// The Accident entry points that the fuzz harness drives.
#pragma once

#include "WreckCodec.h"
#include "WreckCodec_buffers.h"
#include "accident_traits.h"
#include "codec_api.h"

VT_FUZZ_CODEC_API(AccidentApi, WreckCodec, AccidentTraits);
