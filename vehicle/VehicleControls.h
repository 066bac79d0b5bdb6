/*
 * Gives typed access to an action document through one wrapper for steering and one for the
 * interface. A listener implements a callback interface and is handed to SetCallbacks on the
 * matching wrapper, while code that polls can fetch single actions by accessor. The wrappers refer
 * to maps owned by the document, so they are usable only while the VehicleControls object that
 * holds them lives.
 */
#pragma once

#include "engine/input/Actions.h"

namespace vantoro {

/// The game's input actions, by name: gamepad steering, and the interface's buttons.
class VehicleControls {
public:
    // An implementer must define every method. Each is called when its action starts, is performed
    // and is cancelled, not just once per press.
    struct IGameplayActions {
        virtual ~IGameplayActions() = default;
        virtual void OnLeftTurn(const Action& context) = 0;
        virtual void OnRightTurn(const Action& context) = 0;
        virtual void OnTurn(const Action& context) = 0;
    };
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const Action& context) = 0;
        virtual void OnSubmit(const Action& context) = 0;
        virtual void OnCancel(const Action& context) = 0;
        virtual void OnPoint(const Action& context) = 0;
        virtual void OnClick(const Action& context) = 0;
        virtual void OnScrollWheel(const Action& context) = 0;
        virtual void OnMiddleClick(const Action& context) = 0;
        virtual void OnRightClick(const Action& context) = 0;
    };

    /// One map with its actions found by name.
    template <class Callbacks>
    class NamedActions : Object {
    public:
        ActionMap& Get() const { return map; }
        // Lets a wrapper be passed wherever an ActionMap reference is expected.
        operator ActionMap&() const { return map; }
        void Enable() { map.Enable(); }
        void Disable() { map.Disable(); }
        bool enabled() const { return map.Enabled(); }
        /// Sends every event of the map's actions to `instance` in place of the last one; null sends none.
        void SetCallbacks(Callbacks* instance);

    protected:
        // Ties an action's name in the document to the method that receives its events. The name
        // is not copied, so it must be a string that lasts, such as a literal.
        struct Entry {
            const char* name;
            void (Callbacks::*callback)(const Action&);
        };
        NamedActions(ActionMap& map, std::initializer_list<Entry> entries);

    private:
        ActionMap& map;
        // Filled once on construction and walked by SetCallbacks; an action left out of the
        // entries never reaches a callback.
        std::vector<std::pair<Action*, Entry>> actions;
    };

    struct GameplayActions : NamedActions<IGameplayActions> {
        explicit GameplayActions(ActionMap& map);
        // These accessors search the map by name on each call, so keep the reference if it is
        // needed often.
        Action& LeftTurn() const { return Get().Find("LeftTurn"); }
        Action& RightTurn() const { return Get().Find("RightTurn"); }
        Action& Turn() const { return Get().Find("Turn"); }
    };
    struct UIActions : NamedActions<IUIActions> {
        explicit UIActions(ActionMap& map);
        Action& Navigate() const { return Get().Find("Navigate"); }
        Action& Submit() const { return Get().Find("Submit"); }
        Action& Cancel() const { return Get().Find("Cancel"); }
        Action& Point() const { return Get().Find("Point"); }
        Action& Click() const { return Get().Find("Click"); }
        Action& ScrollWheel() const { return Get().Find("ScrollWheel"); }
        Action& MiddleClick() const { return Get().Find("MiddleClick"); }
        Action& RightClick() const { return Get().Find("RightClick"); }
    };

    /// From the document built into the game.
    VehicleControls();
    /// Throws FatalError when a map or an action is missing.
    explicit VehicleControls(std::string_view text);

    ActionDocument& asset() { return document; }
    GameplayActions& Gameplay() { return gameplay; }
    UIActions& UI() { return ui; }

    bool Contains(const Action& action) { return document.Contains(action); }
    // Acts on the document as a whole; to switch steering or the interface alone, use Enable or
    // Disable on its wrapper.
    void Enable() { document.Enable(); }
    void Disable() { document.Disable(); }

private:
    // Must stay declared above the wrappers: members are initialised in this order, and both
    // wrappers are built from the document.
    ActionDocument document;
    GameplayActions gameplay;
    UIActions ui;
};

}  // namespace vantoro
