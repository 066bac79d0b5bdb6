#include "engine/assets/Image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/Errors.h"

namespace vantoro {

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_flip_vertically_on_write(1);
    if (pixels.empty() || !stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("Cannot encode the picture as PNG");
    return bytes;
}

Image Image::FromPng(std::string_view bytes, const std::string& source, int mostWidth, int mostHeight) {
    int width = 0, height = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    if (stbi_info_from_memory(data, size, &width, &height, nullptr) &&
        (width > mostWidth || height > mostHeight))
        throw FatalError(fmt::format("{}: a picture of {} x {} is larger than the {} x {} allowed", source,
                                     width, height, mostWidth, mostHeight));
    stbi_set_flip_vertically_on_load(1);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, 4), stbi_image_free);
    if (!decoded) throw FatalError(source + ": not a readable picture (" + stbi_failure_reason() + ")");
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(),
                image.pixels.size() * sizeof(Color32));
    return image;
}

}  // namespace vantoro
