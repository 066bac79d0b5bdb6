/*
 * Passes SDL's input to Dear ImGui and draws the panels onto the window. Events that arrive
 * between frames gather in the switches and in ImGui's own queue. AfterUpdates then hands them
 * over, lets the derived class describe its panels and closes ImGui's frame, and Draw shows the
 * result. The ImGui context lives exactly as long as this object.
 */
#include "editor/ImGuiLayer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"

namespace vantoro {
namespace {

// ImGui looks up its editing keys and shortcuts through this map, while KeysDown itself is indexed
// by scancode.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
    {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
    {ImGuiKey_Y, SDL_SCANCODE_Y},
    {ImGuiKey_Z, SDL_SCANCODE_Z},
};

void ConnectPlatform(ImGuiIO& io) {
    // Without a file name ImGui neither loads nor saves a window layout.
    io.IniFilename = nullptr;
    for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;
    // A failure is logged; the panels have nothing better to do with it.
    io.SetClipboardTextFn = [](void*, const char* text) { (void)Platform::SetClipboard(text); };
    io.GetClipboardTextFn = [](void*) {
        // ImGui gets a bare pointer, so the text must outlive the call. It holds until the next
        // one.
        static std::string text;
        return (text = Platform::Clipboard()).c_str();
    };
}

void SetStyle(ImGuiStyle& style) {
    style.FrameRounding = style.GrabRounding = style.TabRounding = 3;
    style.FramePadding = {6, 4};
    style.WindowPadding = {10, 8};
    style.Colors[ImGuiCol_PopupBg] = {0.1f, 0.12f, 0.17f, 1};
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.08f, 0.11f, 1};
    style.Colors[ImGuiCol_ModalWindowDimBg] = {0, 0, 0, 0.55f};
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = {0.13f, 0.17f, 0.26f, 1};
}

void PointAt(int x, int y) {
    const Vec2 point = Display::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
    // ImGui counts y from the top, the display from the bottom: in a height of 680, y = 600
    // becomes 80.
    ImGui::GetIO().MousePos = {point.x, static_cast<float>(Display::Height()) - point.y};
}

int ButtonIndex(int sdlButton) {
    // Buttons other than left and right count as the middle one, which keeps the index within the
    // three switches.
    return sdlButton == SDL_BUTTON_LEFT ? 0 : sdlButton == SDL_BUTTON_RIGHT ? 1 : 2;
}

}  // namespace

ImGuiLayer::ImGuiLayer() {
    ImGui::CreateContext();
    ConnectPlatform(ImGui::GetIO());
    SetStyle(ImGui::GetStyle());
    if (Display::CanDraw()) {
        ImGui_ImplOpenGL3_Init("#version 300 es");
        // Creates the shaders and the font texture. Once is enough, as they last until the
        // shutdown.
        ImGui_ImplOpenGL3_NewFrame();
        SDL_StartTextInput();
    } else {
        // NewFrame needs a built font atlas, which the back end would otherwise see to.
        ImGui::GetIO().Fonts->Build();
    }
}

ImGuiLayer::~ImGuiLayer() {
    // The back end still uses the context while it shuts down, so it goes first.
    if (Display::CanDraw()) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: PointAt(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves before the button changes, so that a click counts where it was
            // made.
            PointAt(event.button.x, event.button.y);
            buttons[ButtonIndex(event.button.button)].Set(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: ImGui::GetIO().MouseWheel += event.wheel.preciseY; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: keys.at(event.key.keysym.scancode).Set(event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: ImGui::GetIO().AddInputCharactersUTF8(event.text.text); break;
    }
}

// To be called once a frame, before NewFrame: Take uses up the short presses, so a second call
// would lose them.
void ImGuiLayer::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    std::ranges::transform(buttons, io.MouseDown, &Switch::Take);
    std::ranges::transform(keys, io.KeysDown, &Switch::Take);
    io.KeyCtrl = io.KeysDown[SDL_SCANCODE_LCTRL] || io.KeysDown[SDL_SCANCODE_RCTRL];
    io.KeyShift = io.KeysDown[SDL_SCANCODE_LSHIFT] || io.KeysDown[SDL_SCANCODE_RSHIFT];
}

void ImGuiLayer::AfterUpdates(float deltaTime) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Display::Width()), static_cast<float>(Display::Height())};
    // ImGui insists on a time above zero, but a frame may report 0.
    io.DeltaTime = std::max(deltaTime, 1e-4f);
    FeedInput();
    ImGui::NewFrame();
    Describe();
    ImGui::Render();
}

void ImGuiLayer::Draw() {
    // The panels belong on the window, whatever target was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glGetError();  // The back end is built for desktop GL, and asks for a state or two that ES lacks.
}

}  // namespace vantoro
