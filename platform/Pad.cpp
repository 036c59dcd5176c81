/*
 * Polls SDL game controllers and turns them into XInput-style pad states. A call to GetPadState
 * first refreshes the table of four users, then reads that user's controller and compares the
 * result with the last one reported to decide whether the packet number moves. SDL is started by
 * the first call that needs it. Virtual pads live in a separate map and reach users only through
 * the same device scan as real pads, so tests run the ordinary path.
 */
#include "platform/Pad.h"

#include <SDL.h>

#include <map>

namespace platform {
namespace {

// A null controller marks a free slot. The id is SDL's instance id, which stays the same while the
// device is attached, unlike its device index.
struct PadUser {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    // The state last handed out; its packet number is the counter that the next poll continues
    // from.
    PadState last{};
};

PadUser g_users[kPadUserCount];
std::map<int, SDL_Joystick*> g_virtualPads;  // by joystick instance id

// The controller subsystem, started on first use. Without a focused window (headless,
// or the game in the background) pads only report with background events allowed.
bool Started() {
    // -1 means not tried yet, 0 failed, 1 running. A failure is remembered, so later calls don't
    // try again.
    static int started = -1;
    if (started < 0) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? 1 : 0;
    }
    return started == 1;
}

// Tells whether a device already holds a slot. RefreshUsers scans every device each time, and
// without this check an open pad would take a second slot on the next poll.
bool IsUser(SDL_JoystickID id) {
    for (const PadUser& user : g_users) {
        if (user.controller != nullptr && user.id == id) return true;
    }
    return false;
}

// Pads that went away free their user; new pads take the free users in order.
void RefreshUsers() {
    SDL_GameControllerUpdate();
    for (PadUser& user : g_users) {
        // Slots are freed before the scan below, so a new pad can take one in the same call. The
        // others don't move up: if user 0 unplugs, user 1 stays user 1.
        if (user.controller == nullptr || SDL_GameControllerGetAttached(user.controller)) continue;
        SDL_GameControllerClose(user.controller);
        user = PadUser{};
    }
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        if (!SDL_IsGameController(device) || IsUser(SDL_JoystickGetDeviceInstanceID(device))) {
            continue;
        }
        for (PadUser& user : g_users) {
            if (user.controller != nullptr) continue;
            user.controller = SDL_GameControllerOpen(device);
            if (user.controller != nullptr) {
                user.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(user.controller));
            }
            // One device tries one slot only. If opening failed, the slot stays free for the next
            // device, and this one is tried again at the next refresh.
            break;
        }
    }
}

struct ButtonBit {
    SDL_GameControllerButton button;
    uint16_t bit;
};
constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDpadRight},
    {SDL_CONTROLLER_BUTTON_START, kPadStart},
    {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadLeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadRightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
    {SDL_CONTROLLER_BUTTON_A, kPadA},
    {SDL_CONTROLLER_BUTTON_B, kPadB},
    {SDL_CONTROLLER_BUTTON_X, kPadX},
    {SDL_CONTROLLER_BUTTON_Y, kPadY},
};

// SDL's stick y grows downwards, XInput's upwards.
int16_t Upwards(int16_t value) { return static_cast<int16_t>(value == -32768 ? 32767 : -value); }

// Maps 0..32767 to 0..255 by dropping seven bits: 16384 gives 128, 32767 gives 255.
uint8_t Trigger(int16_t value) { return static_cast<uint8_t>(value <= 0 ? 0 : value >> 7); }

PadState ReadController(SDL_GameController* pad) {
    PadState state{};
    for (const ButtonBit& entry : kButtonBits) {
        if (SDL_GameControllerGetButton(pad, entry.button)) state.buttons |= entry.bit;
    }
    state.leftTrigger = Trigger(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    state.rightTrigger = Trigger(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    state.thumbLX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    state.thumbLY = Upwards(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    state.thumbRX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    state.thumbRY = Upwards(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
    return state;
}

// Leaves out packetNumber, since this comparison decides whether that number changes.
bool SameInputs(const PadState& a, const PadState& b) {
    return a.buttons == b.buttons && a.leftTrigger == b.leftTrigger &&
           a.rightTrigger == b.rightTrigger && a.thumbLX == b.thumbLX && a.thumbLY == b.thumbLY &&
           a.thumbRX == b.thumbRX && a.thumbRY == b.thumbRY;
}

}  // namespace

uint32_t GetPadState(int userIndex, PadState* state) {
    if (state == nullptr) return kPadNotConnected;
    *state = PadState{};
    // The index is checked first, so a bad one never starts SDL.
    if (userIndex < 0 || userIndex >= kPadUserCount || !Started()) return kPadNotConnected;
    RefreshUsers();
    PadUser& user = g_users[userIndex];
    if (user.controller == nullptr) return kPadNotConnected;
    PadState now = ReadController(user.controller);
    // A new pad starts from an all-zero state, so at rest it reports packet 0, and with a button
    // held it reports 1.
    now.packetNumber = user.last.packetNumber;
    if (!SameInputs(now, user.last)) ++now.packetNumber;
    user.last = now;
    *state = now;
    return kPadSuccess;
}

int AttachVirtualPad() {
    if (!Started()) return -1;
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) return -1;
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    if (joystick == nullptr) {
        SDL_JoystickDetachVirtual(device);
        return -1;
    }
    // Callers get the instance id, not the device index, because indices shift as devices come and
    // go.
    const int id = SDL_JoystickInstanceID(joystick);
    g_virtualPads[id] = joystick;
    return id;
}

bool SetVirtualPadButtons(int pad, uint16_t buttons) {
    auto found = g_virtualPads.find(pad);
    if (found == g_virtualPads.end()) return false;
    for (const ButtonBit& entry : kButtonBits) {
        // The controller button's enum value serves as the virtual joystick's button index.
        // Buttons whose bit is clear are released, so 0x1010 holds A and Start and lets go of the
        // other twelve.
        SDL_JoystickSetVirtualButton(found->second, entry.button, (buttons & entry.bit) ? 1 : 0);
    }
    // SDL applies virtual button values only on an update.
    SDL_GameControllerUpdate();
    return true;
}

void DetachVirtualPad(int pad) {
    auto found = g_virtualPads.find(pad);
    if (found == g_virtualPads.end()) return;
    // Detaching takes a device index, so the current one is looked up from the instance id.
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == pad) {
            SDL_JoystickDetachVirtual(device);
            break;
        }
    }
    SDL_JoystickClose(found->second);
    g_virtualPads.erase(found);
    SDL_GameControllerUpdate();
}

}  // namespace platform
