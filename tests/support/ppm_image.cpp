/*
 * Copies the backend's picture into a plain image and converts such images to and from P6 files,
 * three bytes a pixel in the order red, green, blue.
 */
#include "tests/support/ppm_image.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/recording_backend.hpp"

namespace test_support {

RgbImage image_of(const RecordingBackend& backend) {
    RgbImage image{backend.image_width(), backend.image_height(), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // The mask keeps the 24 colour bits, so that images compare equal by colour alone.
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(backend.pixel(x, y) & 0xFFFFFF);
    }
    return image;
}

void write_ppm(const std::filesystem::path& path, const RgbImage& image) {
    // Binary mode keeps pixel bytes equal to LF from being translated on platforms that do so.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    for (const platform::RgbColor pixel : image.pixels) {
        const char rgb[3] = {static_cast<char>(pixel >> 16 & 0xFF), static_cast<char>(pixel >> 8 & 0xFF),
                             static_cast<char>(pixel & 0xFF)};
        out.write(rgb, 3);
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

RgbImage read_ppm(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    RgbImage image;
    int depth = 0;
    in >> magic >> image.width >> image.height >> depth;
    // Takes exactly the one whitespace byte after the depth. Skipping more would swallow pixel
    // bytes that happen to look like whitespace.
    in.get();
    if (!in || magic != "P6" || depth != 255 || image.width <= 0 || image.height <= 0) {
        throw std::runtime_error("not a P6 image of depth 255: " + path.string());
    }
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (platform::RgbColor& pixel : image.pixels) {
        unsigned char rgb[3];
        in.read(reinterpret_cast<char*>(rgb), 3);
        pixel = platform::RgbColor{rgb[0]} << 16 | platform::RgbColor{rgb[1]} << 8 | rgb[2];
    }
    // A short read leaves the stream failed, so one check after the loop covers every pixel.
    if (!in) throw std::runtime_error("short image: " + path.string());
    return image;
}

}  // namespace test_support
