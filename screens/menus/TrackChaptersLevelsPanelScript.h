/*
 * Declares the level list and the two callbacks through which its user names levels and starts
 * them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/scene/Template.h"

namespace vantoro {

class Button;
class TrackLevelItemScript;

/// The level list. There is one chapter, so it offers no choice of chapters.
class TrackChaptersLevelsPanelScript : public Component {
public:
    using NameFunction = std::function<std::string(int chapter, int level)>;
    using StartAction = std::function<void(int chapter, int level, InitialDifficulty)>;

    void ClearLevelsList();
    // `number` is the count of levels, and the callbacks get level indices from 0 to number - 1;
    // zero creates no rows.
    void CreateLevelItems(int number, int chapter, const NameFunction& getNameFunc,
                          const StartAction& chapterLevelInitDifficultyAction);

    Template LevelButtonTemplate;
    Ref<SceneObject> ContainerTransform;
    Ref<Button> BackButton;
    std::vector<Ref<TrackLevelItemScript>> levelItemsList;

    void OnEnable() override;
};

}  // namespace vantoro
