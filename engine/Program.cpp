#include "engine/Program.h"

#include "engine/DirFile.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/WndProc.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/CWaveStm.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "platform/Files.h"
#include "platform/FontRenderer.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

platform::Window* g_mainWindow = nullptr;
SeedAddend g_seedAddend = {0, 0};
platform::InstanceLock g_instanceLock;

namespace {

std::u16string ProgramPath(const System& system, std::u16string_view name) {
    return std::u16string(system.runtime.programFolder) + std::u16string(name);
}

bool SoundModeIs(const RuntimeState& rt, SoundMode mode) {
    return rt.soundMode == static_cast<int32_t>(mode);
}

// The VL Gothic face ships in the data folder; it is added only for that font choice.
bool UsesDataFont(const System& system) {
    return system.runtime.fontChoice == static_cast<int32_t>(FontChoice::VLGothic);
}

std::u16string DataFontPath(const System& system) {
    return std::u16string(system.runtime.dataRoot) + u"VLGothic\\VL-Gothic-Regular.ttf";
}

}  // namespace

void ComputeDataRoot(RuntimeState& rt) {
    platform::CopyText(rt.dataRoot, kPathCapacity, rt.dirText);
    if (rt.dataFolderRelative != 0) {
        platform::CopyText(rt.dataRoot, kPathCapacity, rt.programFolder);
        if (!platform::AppendText(rt.dataRoot, kPathCapacity, rt.dirText)) {
            rt.dataRoot[0] = 0;  // too long: every data path then fails as "not found"
        }
    }
}

Program::Program(platform::Clock& clock) : clock_(clock) {}

Program::~Program() {
    if (started_ && !finished_) Finish();
}

bool Program::StartUp() {
    // 1. Single instance: a running copy with its window ends this one at once.
    if (!g_instanceLock.Acquire() && g_instanceLock.OtherHasWindow()) {
        finished_ = true;
        return false;
    }
    // 2. The game object.
    g_game = new Game();
    started_ = true;
    System& system = *g_game->system;
    RuntimeState& rt = system.runtime;

    // 4. Program folder, with its trailing separator.
    platform::CopyText(rt.programFolder, kPathCapacity, platform::ProgramFolder());

    // 5. The settings (defaults stay when "Game.ini" is missing).
    CLoadFile loader(g_game->system, g_game->mapScene);
    if (!loader.ReadSettingsFile(ProgramPath(system, u"Game.ini"))) {
        end_ = LoopEnd::Failed;
        return false;
    }

    // 6. "dir.txt" names the data folder; without it the program ends quietly.
    if (!ReadDirFile(system, ProgramPath(system, u"dir.txt"))) {
        end_ = LoopEnd::Failed;
        return false;
    }

    // 7. Every present save file into its slot image; a present one that cannot be read
    // ends the program (the reader has shown why).
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        const std::u16string path = ProgramPath(system, SaveFileName(slot));
        if (!loader.FileExists(path)) continue;
        if (!loader.ReadSaveFile(path, slot)) {
            end_ = LoopEnd::Failed;
            return false;
        }
    }

    // 8. The screen saver is off while the game runs.
    platform::DisableScreenSaver();

    // 9. The data root.
    ComputeDataRoot(rt);

    // 10, 11. The window: the logical screen plus the frames and caption.
    const platform::FrameMetrics m = platform::GetFrameMetrics();
    g_mainWindow = new platform::Window();
    if (!g_mainWindow->Create(u"Tavin", u"Nalo",
                              system.screen.clientWidth + 4 * m.cxFrame,
                              system.screen.clientHeight + 4 * m.cyFrame + m.cyCaption)) {
        platform::ShowMessageBox(u"ウィンドウ作成に失敗しました。", u"Message");
        end_ = LoopEnd::Failed;
        return false;
    }
    g_instanceLock.MarkWindow();

    // 13. The ids that every random seed adds.
    const platform::ProcessIds ids = platform::CurrentProcessIds();
    g_seedAddend = {ids.processId, ids.threadId};

    // 14. Show the window and keep its rectangle.
    g_mainWindow->Show();
    if (!g_mainWindow->GetRect(system.screen.windowRect)) {
        system.screen.windowRect.left = 0;
        system.screen.windowRect.top = 0;
    }

    // 15. The data folder's font, for this process (a failure is not reported).
    if (UsesDataFont(system)) platform::AddFontFile(DataFontPath(system));

    // 16. Wire the members.
    g_game->graphics->Init(g_game->system, g_game->mapScene);
    g_game->input->AttachSystem();
    g_game->audio->AttachSystem(g_game->system);

    // 17. Every music slot starts closed.
    if (SoundModeIs(rt, SoundMode::Ogg)) {
        COggVStm slots(g_game->system);
        for (int track = 0; track < kMusicSlotCount; ++track) slots.ClearOpenFlag(track);
    }

    // 19. The renderer.
    if (g_game->graphics->CreateDevice() < 0) {
        platform::ShowMessageBox(u"DirectGraphicsの初期化に失敗しました。", u"Message");
        end_ = LoopEnd::Failed;
        return false;
    }

    // 20. The input mode in use.
    system.input.inputMode = system.input.iniInputMode;

    // 21. The audio engine; without an output device the game runs silently.
    if (SoundModeOn(rt) && !g_game->audio->CreateEngine()) {
        platform::ShowMessageBox(u"XAudio2の初期化に失敗しました。", u"Message");
        end_ = LoopEnd::Failed;
        return false;
    }

    // 22. The tables, sounds and opening pictures.
    if (!g_game->Initialize()) {
        platform::ShowMessageBox(u"ゲームの初期化に失敗しました。", u"Message");
        end_ = LoopEnd::Failed;
        return false;
    }

    // 23. The main loop's pacing: performance-counter ticks per frame.
    const auto frequency = static_cast<uint32_t>(clock_.PerformanceFrequency());
    pacer_ = std::make_unique<FramePacer>(clock_, frequency / 60u);
    return true;
}

bool Program::PumpMessage() {
    platform::PumpEvents();
    platform::Message message;
    if (!platform::TakeMessage(message)) return true;
    if (message.kind == platform::MessageKind::Quit) return false;
    WndProc(message);
    return true;
}

void Program::RunScene(SceneId scene) {
    switch (scene) {
        case SceneId::Title: g_game->TitleFrame(); break;
        case SceneId::Battle: g_game->BattleFrame(); break;
        case SceneId::Field: g_game->FieldFrame(); break;
        case SceneId::Card: g_game->CardFrame(); break;
        default: break;
    }
}

// The lost device: the renderer is built again and its pictures reloaded.
bool Program::RebuildDevice() {
    g_game->mapScene->GetPlayState()->textureLoadPending = 1;
    g_game->graphics->ReleaseAll();
    g_game->graphics->ClearPointers();
    if (g_game->graphics->CreateDevice() < 0) {
        platform::ShowMessageBox(u"DirectGraphicsの初期化に失敗しました。", u"Message");
        return false;
    }
    // The pictures again (the loader shows its own box on a failure).
    CReSur reloader;
    if (!reloader.Reload(0)) return false;
    // The message window types its page again: its glyph textures are gone.
    g_game->mapScene->GetDataTables()->messageTextState.retypeWholePage = 1;
    return true;
}

bool Program::Turn() {
    if (end_ != LoopEnd::Running) return false;
    System& system = *g_game->system;
    ScreenSettings& screen = system.screen;
    RuntimeState& rt = system.runtime;

    // 1. At most one window message.
    if (!PumpMessage()) {
        end_ = LoopEnd::Quit;
        return false;
    }
    // 2. This turn's timing mode and scene, and the frame start.
    const auto mode = static_cast<TimingMode>(screen.timingMode);
    const SceneId scene = g_game->mapScene->GetPlayState()->currentScene;
    pacer_->BeginFrame(mode);

    // 3. Input.
    g_game->input->Update();

    // 4. The scene frame and the present, while the window is active.
    if (rt.windowActive != 0) {
        RunScene(scene);
        if (pacer_->timer.skipNextPresent == 0) {
            g_game->graphics->Render();
        } else {
            pacer_->timer.skipNextPresent = 0;
        }
    }

    // 5. Finished effect voices get their buffers again (not started).
    g_game->audio->RearmEffectVoices();

    // The live switch between window and full screen (no setting requests it).
    if (screen.fullScreenToggleRequest != 0) {
        screen.fullScreen = screen.fullScreen == 0 ? 1 : 0;
        if (!RebuildDevice()) {
            end_ = LoopEnd::Failed;
            return false;
        }
        screen.reservedLiveSwitch = 0;
        screen.fullScreenToggleRequest = 0;
    }

    // 6. A hung or reset device is re-created by the renderer.
    g_game->graphics->CheckDeviceLost();

    // 7. A device lost at the present.
    if (screen.deviceLost != 0) {
        if (!RebuildDevice()) {
            end_ = LoopEnd::Failed;
            return false;
        }
        screen.deviceLost = 0;
    }

    // 8..10. Overrun, frame wait, pattern.
    if (rt.frameSkip != 0) pacer_->MeasureOverrun(mode);
    pacer_->WaitForFrameEnd(mode, rt.windowActive != 0);
    pacer_->AdvancePattern(static_cast<FramePattern>(screen.framePattern));

    // 11. Play time.
    AdvancePlayTime(rt, scene);

    // 12. Keep the display awake.
    platform::KeepDisplayAwake();
    clock_.Sleep(0);
    return true;
}

void Program::Quit() {
    System& system = *g_game->system;
    // 1. "Game.ini"; when it cannot be written, "dir.txt" is not written either.
    if (!CLoadFile(g_game->system, g_game->mapScene)
             .WriteSettingsFile(ProgramPath(system, u"Game.ini"))) {
        platform::ShowMessageBox(u"ini書き込みに失敗しました。", u"Error");
        ClosingSequence();
        return;
    }
    // 2. "dir.txt" (its result is not checked).
    WriteDirFile(system, ProgramPath(system, u"dir.txt"));
    Shutdown();
}

void Program::ClosingSequence() {
    platform::ShowCursor(true);
    DestroyMainWindow();
    Shutdown();
}

bool Program::Shutdown() {
    // 1. The screen saver as it was before start-up.
    platform::RestoreScreenSaver();
    // 2. The data folder's font.
    if (UsesDataFont(*g_game->system)) platform::RemoveFontFile(DataFontPath(*g_game->system));
    // 3. The map cell buffer.
    PlayState& play = *g_game->mapScene->GetPlayState();
    delete[] play.mapCells;
    play.mapCells = nullptr;
    // 4. The audio engine: the music thread ends before voices and buffers go.
    RuntimeState& rt = g_game->system->runtime;
    if (SoundModeOn(rt)) g_game->audio->Release();
    // 5. The renderer's resources.
    g_game->graphics->ReleaseAll();
    // 6. The music files.
    for (int track = 0; track < kMusicSlotCount; ++track) {
        if (SoundModeIs(rt, SoundMode::Wave)) CWaveStm(g_game->system).Close(track);
        if (SoundModeIs(rt, SoundMode::Ogg)) COggVStm(g_game->system).Close(track);
    }
    // 7. The members in reverse order, then Game.
    g_game->ReleaseMembers();
    delete g_game;
    g_game = nullptr;
    if (g_mainWindow != nullptr) {
        g_mainWindow->Destroy();
        delete g_mainWindow;
        g_mainWindow = nullptr;
    }
    g_instanceLock.Release();
    return true;
}

int Program::Finish() {
    if (finished_) return 0;
    finished_ = true;
    if (!started_) return 0;
    if (end_ == LoopEnd::Quit) {
        Quit();
    } else {
        ClosingSequence();
    }
    return 0;
}

int Program::Run() {
    if (StartUp()) {
        while (Turn()) {
        }
    }
    return Finish();
}
