/*
 * Starts programs through a replaceable backend and supplies the folder they are looked for in.
 * Both settings live in function-local statics where an empty value means the default, resolved on
 * each read, so a replacement takes effect at the next call.
 */
#include "ui/Launcher.h"

#include "text/Files.h"
#include "text/RuntimeError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace zv::ui {

namespace {

class SystemLauncher final : public LaunchBackend {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override {
        QStringList args;
        for (const auto& a : arguments) args << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), args);
    }
};

std::shared_ptr<LaunchBackend>& backendSlot() {
    static std::shared_ptr<LaunchBackend> backend;
    return backend;
}

std::string& folderSlot() {
    static std::string folder;
    return folder;
}

}  // namespace

std::shared_ptr<LaunchBackend> systemLauncher() {
    static auto system = std::make_shared<SystemLauncher>();
    return system;
}

std::shared_ptr<LaunchBackend> setLaunchBackend(std::shared_ptr<LaunchBackend> backend) {
    auto old = backendSlot();
    backendSlot() = std::move(backend);
    return old;
}

std::shared_ptr<LaunchBackend> launchBackend() {
    // The returned shared_ptr keeps the backend alive for the caller even if the slot is replaced
    // meanwhile.
    auto b = backendSlot();
    return b ? b : systemLauncher();
}

void startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    auto backend = launchBackend();
    if (backend->startDetached(program, arguments)) return;
    // A program given by bare name is looked up on the search path by the system, so
    // only a path that names a missing file is "not found".
    const QString p = QString::fromStdString(program);
    // An empty name also counts as not found; a bare name that fails to start falls through to the
    // access error.
    if (p.isEmpty() || (p.contains('/') && !QFileInfo::exists(p))) throw text::fileNotFound(program);
    throw text::RuntimeError::of(text::err::PathFileAccess);
}

std::string programFolder() {
    if (!folderSlot().empty()) return folderSlot();
    std::string dir = QCoreApplication::applicationDirPath().toStdString();
    // The empty test comes first because back() on an empty string is undefined.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string setProgramFolder(const std::string& folder) {
    // This is the raw setting, "" when none was set, so passing it back restores the earlier state
    // exactly.
    std::string old = folderSlot();
    folderSlot() = folder;
    if (!folderSlot().empty() && folderSlot().back() != '/') folderSlot() += '/';
    return old;
}

}  // namespace zv::ui
