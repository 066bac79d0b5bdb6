/*
 * Keeps the list of live renderers, in which each one knows its own index and so can leave without
 * a search, and the small table of ids and values that a renderer carries.
 */
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

namespace vantoro {
namespace {
std::vector<MeshRenderer*> liveRenderers;
}

void ValueBlock::SetFloat(Property property, float value) {
    for (int i = 0; i < kCapacity; ++i) {
        // Id 0 marks a free slot. Slots fill from the front and are not freed, so reaching one
        // proves that the property is not stored yet.
        if (ids[i] != 0 && ids[i] != property.id) continue;
        ids[i] = property.id;
        values[i] = value;
        return;
    }
    throw std::length_error("A renderer's value block is full");
}

float ValueBlock::GetFloat(Property property) const {
    for (int i = 0; i < kCapacity; ++i)
        if (ids[i] == property.id) return values[i];
    return 0;
}

MeshRenderer::~MeshRenderer() { Unlist(); }

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return liveRenderers; }

void MeshRenderer::OnEnable() {
    place = static_cast<int>(liveRenderers.size());
    liveRenderers.push_back(this);
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
    if (place < 0) return;
    // The last renderer moves into the gap. When this is the last one itself, nothing moves, and
    // place may become -1 only afterwards.
    liveRenderers[place] = liveRenderers.back();
    liveRenderers[place]->place = place;
    liveRenderers.pop_back();
    place = -1;
}

}  // namespace vantoro
