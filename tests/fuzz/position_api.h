// The Position entry points that the fuzz harness drives.
#pragma once

#include "PlaceCodec.h"
#include "PlaceCodec_buffers.h"
#include "codec_api.h"
#include "position_traits.h"

VT_FUZZ_CODEC_API(PositionApi, PlaceCodec, PositionTraits);
