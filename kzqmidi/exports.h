// The library exports only its entry points; everything else stays inside it, so that a
// program exporting names of its own to loaded libraries cannot capture ours.
#pragma once

#define KZQMIDI_EXPORT __attribute__((visibility("default")))
