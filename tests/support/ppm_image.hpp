#pragma once

// Images of the recording backend as binary PPM (P6) files, to compare a
// drawing with a picture checked in as a fixture.

#include <filesystem>
#include <vector>

#include "platform/window/colours.hpp"

namespace test_support {

class RecordingBackend;

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<platform::RgbColor> pixels;  // rows top to bottom, 0xRRGGBB

    platform::RgbColor at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

RgbImage image_of(const RecordingBackend& backend);

void write_ppm(const std::filesystem::path& path, const RgbImage& image);
// Throws std::runtime_error when the file is not a P6 image of depth 255.
RgbImage read_ppm(const std::filesystem::path& path);

}  // namespace test_support
