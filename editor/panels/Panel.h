#pragma once

#include <memory>

namespace vantoro {

class RoomDocument;
class Viewport;

/// The contents of one of the editor's windows or tabs.
class Panel {
public:
    Panel(RoomDocument& document, Viewport& viewport) : document(document), viewport(viewport) {}
    virtual ~Panel() = default;

    /// Lays out its controls for this frame, and acts on them.
    virtual void Show() = 0;

protected:
    RoomDocument& document;
    Viewport& viewport;
};

using PanelMaker = std::unique_ptr<Panel>(RoomDocument&, Viewport&);
PanelMaker MakeRoomPanel, MakeHierarchyPanel, MakeMessagesPanel;
PanelMaker MakeBuildPanel, MakePlacesPanel, MakePreviewPanel, MakePoolsPanel, MakeTurningPanel,
    MakeMeshesPanel, MakeTexturesPanel;

}  // namespace vantoro
