// System: the settings and run-time record every subsystem reads and writes as plain
// fields, in four parts (settings image, screen settings, input words, run-time state).
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Window.h"

enum class TimingMode : int32_t { TimeGetTime = 0, PerformanceCounter = 1, Sleep = 2, NoWait = 3 };
enum class FramePattern : int32_t { Fixed = 0, Cycle3 = 1, Cycle27 = 2 };
enum class SoundMode : int32_t { None = 0, Wave = 1, Ogg = 2 };
enum class InputMode : int32_t { Keyboard = 0, KeyboardAndPad = 1 };
enum class FontChoice : int32_t { MeiryoLarge = 0, VLGothic = 1, MeiryoSmall = 2 };
enum class FontQuality : int32_t { Antialiased = 1, ClearType = 2 };

inline constexpr int kMusicTrackCount = 64;
inline constexpr int kPathCapacity = 520;
inline constexpr int kDataFolderCapacity = 160;
// The music and effect volumes (0..10000) move in steps of 500: the settings file stores the
// step, the settings screen changes it and draws one gauge cell per step.
inline constexpr int32_t kVolumePerStep = 500;

// The "Game.ini" record as read (byte meanings with the settings reader).
struct SettingsImage {
    uint8_t bytes0to4[5];
    float bytes5to8;
    float bytes9to12;
    uint8_t bytes13to23[11];
};

struct ScreenSettings {
    int32_t clientWidth;
    int32_t clientHeight;
    int32_t viewWidth;
    int32_t viewHeight;
    int32_t framePattern;     // FramePattern
    int32_t timingMode;       // TimingMode
    int32_t fullScreen;       // 0 window, 1 full screen (used at the next device creation)
    int32_t vsync;
    int32_t menuSnapshot[11];  // the settings screen's working copy (it uses 11 entries)
    int32_t* menuSnapshotPointer;
    int32_t fullScreenToggleRequest;
    int32_t deviceLost;
    int32_t reservedNoWait;
    int32_t reservedLiveSwitch;
    platform::Rect windowRect;
};

struct InputState {
    int32_t directionBits;
    int32_t directionLatch;
    int32_t buttonBits;
    int32_t buttonLatch;
    int32_t inputMode;     // InputMode in use
    int32_t iniInputMode;  // 1 if settings byte 17 is 1
    int32_t reserved[2];
    uint8_t padButtonMap[10];  // entries 0..3: the PadButton for Z, X, A, S
    uint8_t* padButtonMapPointer;
};

// Run-time state. The fields the music thread reads while the main thread writes them
// are atomics (single aligned 32-bit values in the record).
struct RuntimeState {
    int32_t reserved0;
    uint8_t keyState[256];  // 0x80 for every virtual key down this frame
    float texelBias;
    int32_t fontChoice;  // FontChoice
    int32_t fontQuality;
    std::atomic<int32_t> windowActive;
    int32_t frameSkip;
    uint32_t playFramesLow;
    uint32_t playFramesHigh;
    int32_t reserved1;
    int32_t audioUnavailable;
    std::atomic<int32_t> soundMode;     // SoundMode
    std::atomic<int32_t> currentMusic;  // track 0..63 that should play now
    int32_t fieldMusic;
    int32_t previousMusic;
    int32_t musicRestart;
    int32_t musicVolume;   // 0..10000
    int32_t effectVolume;  // 0..10000
    int32_t musicFadeStep;
    int32_t musicFadeOutRequest;
    int32_t musicFadeInRequest;
    int32_t dataFolderRelative;
    std::atomic<int32_t> streamStop;
    std::atomic<uint32_t> loopStart[kMusicTrackCount];
    std::atomic<uint32_t> loopLength[kMusicTrackCount];
    char16_t programFolder[kPathCapacity];  // ends with '\'
    char16_t dirText[kPathCapacity];
    char16_t dataRoot[kPathCapacity];  // base of every data path
};

class System {
public:
    System();
    virtual ~System() = default;

    ScreenSettings* GetScreenSettings() { return &screen; }
    InputState* GetInputState() { return &input; }
    RuntimeState* GetRuntimeState() { return &runtime; }

    SettingsImage settings{};
    char16_t dataFolder[kDataFolderCapacity]{};
    ScreenSettings screen{};
    InputState input{};
    RuntimeState runtime{};
};
