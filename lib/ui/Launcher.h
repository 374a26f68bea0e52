#pragma once
// Starting programs: the suite's own programs and the outside programs the user names.
// A program is started detached with an argument list (program path, then each
// argument as one item), never through a shell, so a path with blanks or quotes stays
// one argument; the suite does not wait for it.
//
// The backend is replaceable: tests record the launches instead of starting anything.
#include <memory>
#include <string>
#include <vector>

namespace zv::ui {

class LaunchBackend {
public:
    virtual ~LaunchBackend() = default;
    // Starts the program detached; false when it could not be started.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The backend that really starts programs.
std::shared_ptr<LaunchBackend> systemLauncher();
// Replaces the backend (nullptr restores the system one); returns the one replaced.
std::shared_ptr<LaunchBackend> setLaunchBackend(std::shared_ptr<LaunchBackend> backend);
std::shared_ptr<LaunchBackend> launchBackend();

// Starts a program. A program file that does not exist raises RuntimeError FileNotFound;
// one that exists but cannot be started raises RuntimeError PathFileAccess.
void startProgram(const std::string& program, const std::vector<std::string>& arguments = {});

// The folder of the running executable, ending with "/", unless a test has set another.
std::string programFolder();
// Sets the program folder ("" restores the executable's folder); returns the old setting.
std::string setProgramFolder(const std::string& folder);

}  // namespace zv::ui
