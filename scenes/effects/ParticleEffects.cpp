/*
 * Builds a named particle effect from data, with one emitter for each layer. The first layer's
 * emitter stands for the whole effect: it is the one returned, and its layers list holds the
 * emitters of the further layers.
 */
#include "scenes/effects/ParticleEffects.h"

#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"
#include "scenes/Tuning.h"

namespace vantoro {
namespace {

ParticleForm FormOf(const Data& form) {
    const auto name = form.As<std::string>();
    if (name == "puff") return ParticleForm::Puff;
    if (name == "streak") return ParticleForm::Streak;
    if (name == "shard") return ParticleForm::Shard;
    form.Fail("is not puff, streak or shard");
}

ParticleEmitter& AddLayer(SceneObject& object, const Data& layer) {
    ParticleRecipe recipe{.form = FormOf(layer["form"])};
    VANTORO_TUNE(layer, recipe, burst, continuous, box, lead, life, speed, push, drag, carried, fall);
    VANTORO_TUNE(layer, recipe, size, sizeOverLife, colorOverLife, spin, streakSeconds, nearFade);
    // Has to follow the reading of burst, which is its default: a layer with a burst of 30 and no
    // capacity gets a capacity of 30.
    recipe.capacity = layer.Or("capacity", recipe.burst);
    return object.Add<ParticleEmitter>(std::move(recipe),
                                       Material::Load(layer["material"].As<std::string>()));
}

}  // namespace

ParticleEmitter& AddParticleEffect(SceneObject& object, const std::string& name) {
    // Read once, since a pool that runs dry makes its copies in the middle of a run.
    static const Data effects = Data::Load("effects/particles.json");
    const auto layers = effects[name].Items();
    // An effect needs at least one layer; at checks the index, so an empty list fails here.
    ParticleEmitter& effect = AddLayer(object, layers.at(0));
    for (std::size_t i = 1; i < layers.size(); ++i)
        effect.layers.push_back(AddLayer(object.AddChild("Layer"), layers[i]));
    return effect;
}

}  // namespace vantoro
