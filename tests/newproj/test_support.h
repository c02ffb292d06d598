#pragma once
// Scratch folders and small file helpers for the generator tests.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace newproj_test {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("quillo-newproj-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file below `root`, as generic relative paths.
inline std::set<std::string> FilesBelow(const fs::path& root)
{
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files.insert(fs::relative(e.path(), root).generic_string());
    return files;
}

// Template text written with "\n"; the engine sees CR LF as the templates have.
inline std::string Crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// One run of a command-line program: its exit status and what it printed.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `program` (with `prefix` before it, such as "env -u DISPLAY") with `args`; stderr goes
// through a file in `scratch`, which is removed again.
inline CliRun RunProgram(const std::string& program, const std::vector<std::string>& args, const ScratchFolder& scratch,
                         const std::string& prefix = std::string())
{
    const fs::path errFile = scratch.path() / "stderr.txt";
    std::string command = prefix + ShellQuote(program);
    for (const std::string& a : args)
        command += " " + ShellQuote(a);
    command += " 2>" + ShellQuote(errFile.string());
    CliRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = ReadFile(errFile);
    fs::remove(errFile);
    return run;
}

}  // namespace newproj_test
