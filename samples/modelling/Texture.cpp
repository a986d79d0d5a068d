/*
 * Paints pictures from a colour function, packs them as PNG bytes, and supplies the repeatable
 * noise that such functions can draw on. PaintTexture turns each row into differences between
 * neighbouring pixels, which Deflate and Chunk then wrap. Noise adds layers of ValueNoise, which
 * blends the values that Scatter gives to the corners of a unit grid.
 */
#include "Texture.h"

#include <zlib.h>

#include <stdexcept>

namespace movra::samples {
namespace {

std::string BigEndian(uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

const Bytef* BytesOf(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

// The length counts only the data, while the checksum covers the type as well.
std::string Chunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    return BigEndian(uint32_t(data.size())) + body + BigEndian(uint32_t(crc32_z(0, BytesOf(body), body.size())));
}

std::string Deflate(const std::string& data)
{
    // compressBound gives the worst case; compress then sets size to the bytes really used, and
    // the resize cuts off the rest.
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(data), data.size()) != Z_OK)
        throw std::runtime_error("cannot compress a texture");
    packed.resize(size);
    return packed;
}

double ValueNoise(Vec3 point)
{
    const Vec3 cell = glm::floor(point);
    const Vec3 weight = glm::smoothstep(Vec3(0), Vec3(1), point - cell);
    double sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
        // Goes through signed integers because converting a negative double straight to unsigned
        // is undefined.
        const glm::uvec3 at(glm::ivec3(cell + offset));
        const Vec3 share = glm::mix(1.0 - weight, weight, offset);
        sum += share.x * share.y * share.z * Scatter(at.x * 73856093U ^ at.y * 19349663U ^ at.z * 83492791U);
    }
    return sum;
}

} // namespace

Vec3 Rgb(uint32_t hex)
{
    return Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.0;
}

std::string PaintTexture(int width, int height, const std::function<Vec3(Vec2)>& colourAt)
{
    constexpr char DifferenceToTheLeft = 1;
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += DifferenceToTheLeft;
        glm::ivec3 left(0);
        for (int x = 0; x < width; ++x) {
            const glm::ivec3 pixel(glm::clamp(colourAt({(x + 0.5) / width, (y + 0.5) / height}), 0.0, 1.0) * 255.0
                                   + 0.5);
            // Differences wrap modulo 256, as PNG filter 1 expects: from 250 to 5 the byte stored
            // is 11, and 250 + 11 gives 5 again.
            for (int channel = 0; channel < 3; ++channel)
                rows += char(pixel[channel] - left[channel]);
            left = pixel;
        }
    }
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgb)
           + Chunk("IDAT", Deflate(rows)) + Chunk("IEND", "");
}

double Scatter(uint32_t seed)
{
    seed += 0x9E3779B9U;
    seed = (seed ^ (seed >> 16)) * 0x85EBCA6BU;
    seed = (seed ^ (seed >> 13)) * 0xC2B2AE35U;
    return (seed ^ (seed >> 16)) / 4294967296.0;
}

double Noise(Vec3 point, int octaves)
{
    double sum = 0;
    double total = 0;
    // octaves must be at least 1; otherwise nothing is added and the result is 0 / 0.
    for (double weight = 1; octaves-- > 0; weight /= 2, point = point * 2.03 + 11.7) {
        sum += weight * ValueNoise(point);
        total += weight;
    }
    return sum / total;
}

} // namespace movra::samples
