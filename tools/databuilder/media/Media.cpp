/*
 * Turns the picture and sound catalogues into files under one data folder. Each catalogue entry
 * becomes a closure in a job list, and a pool of threads works through that list. BuildMedia first
 * makes the folders and copies the font, because the jobs write into those folders, and it writes
 * the name lists only after the whole pool has succeeded. WriteMapTextureList also works on its
 * own for another map number, so it creates its folder itself. Failure travels as a false result
 * with a message in the caller's error string.
 */
#include "tools/databuilder/media/Media.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/databuilder/media/Catalog.h"
#include "tools/databuilder/media/Sound.h"
#include "tools/databuilder/media/TextFiles.h"
#include "tools/databuilder/media/TextPainter.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFontSource[] = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
constexpr char kFontLicence[] = "/usr/share/doc/fonts-vlgothic/copyright";

using Job = std::function<bool(std::string& error)>;

// Runs the jobs on all cores; the first error wins.
bool RunJobs(const std::vector<Job>& jobs, std::string& error) {
    // Shared ticket counter: next++ hands each index to exactly one worker, so no job runs twice.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            std::string message;
            // The message is local to the worker, so jobs failing at the same time never write one
            // string together. Only the thread whose exchange sees false copies its message out;
            // the others drop theirs.
            if (!jobs[i](message)) {
                std::lock_guard<std::mutex> lock(errorLock);
                if (!failed.exchange(true)) error = message;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one worker,
    // without which no job would run.
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned k = 0; k < count; ++k) threads.emplace_back(worker);
    // The workers hold references to locals of this function, so they must all end before it
    // returns.
    for (std::thread& t : threads) t.join();
    return !failed;
}

bool MakeFolders(const std::string& dataDir, std::string& error) {
    std::error_code ec;
    for (const char* folder : {"grp", "ogg", "scn", "VLGothic"}) {
        fs::create_directories(fs::path(dataDir) / folder, ec);
        if (ec) {
            error = "cannot create " + (fs::path(dataDir) / folder).string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool CopyFont(const std::string& dataDir, std::string& error) {
    std::error_code ec;
    fs::copy_file(kFontSource, media::HostPath(dataDir, "VLGothic\\VL-Gothic-Regular.ttf"),
                  fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::copy_file(kFontLicence, media::HostPath(dataDir, "VLGothic\\LICENSE"),
                      fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = std::string("cannot copy the VL Gothic font (fonts-vlgothic): ") + ec.message();
        return false;
    }
    return true;
}

void AddPictureJobs(const std::string& dataDir, std::vector<Job>& jobs) {
    for (media::PictureFile& file : media::PictureFiles())
        jobs.push_back([dataDir, file](std::string& error) {
            // Painter and canvas belong to the job, so pictures painted in parallel share no
            // drawing state.
            media::TextPainter text(kFontSource);
            media::Canvas canvas;
            file.paint(canvas, text);
            return canvas.WritePng(media::HostPath(dataDir, file.name), error);
        });
}

void AddSoundJobs(const std::string& dataDir, std::vector<Job>& jobs) {
    // The serial follows catalogue order, not the order in which threads finish, which keeps the
    // bytes equal from run to run.
    int serial = 1;
    for (media::SoundFile& file : media::SoundFiles()) {
        jobs.push_back([dataDir, file, serial](std::string& error) {
            media::Rendered sound = file.render();
            std::string path = media::HostPath(dataDir, file.name);
            if (!media::WriteOgg(path, sound.samples, serial, error)) return false;
            // An effect is done once its Ogg is written; music also needs its loop points beside
            // it, as in bgm03.ogg.sli.
            return !file.music ||
                   media::WriteLoopFile(path + ".sli", sound.loopStart, sound.loopLength, error);
        });
        ++serial;
    }
}

}  // namespace

bool BuildMedia(const std::string& dataDir, std::string& error) {
    if (!MakeFolders(dataDir, error) || !CopyFont(dataDir, error)) return false;
    std::vector<Job> jobs;
    // Sounds first: they take longest, so they start while the pictures fill the gaps.
    AddSoundJobs(dataDir, jobs);
    AddPictureJobs(dataDir, jobs);
    if (!RunJobs(jobs, error)) return false;
    return media::WriteNameList(media::HostPath(dataDir, "grp\\grp_0003.txt"),
                                media::GraphicsList(), error) &&
           media::WriteNameList(media::HostPath(dataDir, "scn\\scn000_2.txt"),
                                media::CommonList(), error) &&
           media::WriteNameList(media::HostPath(dataDir, "ogg\\ogg_0000.txt"), media::SoundList(),
                                error) &&
           WriteMapTextureList(dataDir, 0, error);
}

bool WriteMapTextureList(const std::string& dataDir, int mapNumber, std::string& error) {
    // The range matches the three digits of the name: map 7 gives scn007_1.txt.
    if (mapNumber < 0 || mapNumber > 999) {
        error = "map number out of range: " + std::to_string(mapNumber);
        return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "scn\\scn%03d_1.txt", mapNumber);
    std::error_code ec;
    fs::create_directories(fs::path(dataDir) / "scn", ec);
    return media::WriteNameList(media::HostPath(dataDir, name), media::MapTextureList(), error);
}
