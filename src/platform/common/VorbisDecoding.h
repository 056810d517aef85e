#pragma once

#include <optional>
#include <string>
#include <vector>

/// Decodes an Ogg Vorbis file to mono float samples at `sampleRate` (channels are averaged,
/// the rate converted by Resampling.h). nullopt, with the reason in `error`, when it cannot.
std::optional<std::vector<float>> decodeVorbisMono(const std::string& file, int sampleRate,
                                                   std::string& error);
