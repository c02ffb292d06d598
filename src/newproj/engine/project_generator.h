#pragma once
// The template engine: reads the file list "NewProj.inf", records which directories and files a
// new project gets under which conditions, then produces them from the template set. Standard
// C++ only, so the command-line tool and the benchmarks link it without Qt.
//
// Text here is 8-bit: template bytes are in the ANSI code page (Windows-1252), while names and
// values in the symbol dictionary, and every path, are UTF-8.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace newproj {

// Where templates come from: the application backs it with its embedded resources, tests with
// a folder. Names are matched without regard to case, as resource names are.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The template's bytes, or nothing when no template has that name.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
};

// Templates stored as the files of one folder (the file names are the template names).
class FolderTemplateSource : public TemplateSource {
public:
    explicit FolderTemplateSource(const std::string& folderUtf8);
    std::optional<std::string> Read(std::string_view name) const override;

private:
    std::map<std::string, std::string> byKey_;  // case-folded name -> file path (UTF-8)
};

// Case-folded key for template names (ASCII letters only, as resource names are ASCII).
std::string TemplateKey(std::string_view name);

// One open $$IF (or, in the wizard host's language, the $$ELIF or $$ELSE branch that follows it).
struct TemplateCondition {
    std::vector<std::pair<std::string, std::string>> terms;  // (symbol, expected "1" or "0")
    bool anyOf = false;                                      // written with "||"
    // $$ELIF / $$ELSE: the branches before this one, each of which must fail. A branch with
    // no terms is an $$ELSE: it holds once the earlier branches fail.
    std::vector<TemplateCondition> earlierBranches;
};

// One line of the file list.
struct TemplateFileEntry {
    enum class Kind { Directory, File };
    Kind kind = Kind::File;
    bool text = true;                          // files: expanded template, else a byte copy
    std::string source;                        // template name; empty for a directory
    std::string destination;                   // relative to the project folder, substituted
    std::vector<TemplateCondition> conditions; // the condition stack when the line was read
    // Flags of the wizard host's file list ("-" and ":"); a new project ignores them.
    bool addToProject = true;                  // "-": the file is not added to the project
    bool resource = false;                     // ":": the file is treated as a resource
    int loopPass = -1;                         // the $$BEGINLOOP pass the line was read in
};

using SymbolDictionary = std::map<std::string, std::string>;

// How substituted values are written into a produced file. Template text is never changed.
enum class ValueForm {
    Verbatim,
    XmlText,  // escaped, for files read as XML whatever their declared encoding
};

// The form a destination's values take: XML text for the Visual C++ 2003-2008 project files
// (".vcproj", in any case), verbatim otherwise.
ValueForm ValueFormFor(std::string_view destination);

// Per-line limit of the template reader; a longer line is read as several.
constexpr std::size_t kTemplateLineLimit = 259;

// The wizard host's template language is a superset of the New Project one. With it on:
// "||" may have blanks beside it; $$ELIF(...) and $$ELSE; $$BEGINLOOP(COUNT) ... $$ENDLOOP runs
// its lines once per pass, a symbol X reading X_<pass> where that exists; $$INCLUDE(NAME)
// expands another template in place; $$SET_DEFAULT_LANG(SYMBOL) makes the symbol's value the
// language whose variant ("loc.rc" -> "loc_<lang>.rc") an $$INCLUDE prefers; text between two
// "@@" marks is kept and the marks dropped; the file list knows the flags "=", "-" and ":". A
// symbol counts as set when it has a value other than "" and "0", so "!X" holds without an X.
enum class TemplateLanguage { NewProject, WizardHost };

// Most passes a $$BEGINLOOP makes, and deepest nesting of $$INCLUDE, whatever a template says.
constexpr int kMaxLoopPasses = 64;
constexpr int kMaxIncludeDepth = 8;

class CProjectGenerator {
public:
    explicit CProjectGenerator(std::unique_ptr<TemplateSource> source);
    virtual ~CProjectGenerator();
    CProjectGenerator(const CProjectGenerator&) = delete;
    CProjectGenerator& operator=(const CProjectGenerator&) = delete;

    // The bytes of a template, or nothing when it is missing or empty.
    std::optional<std::string> FindTemplate(std::string_view name) const;

    // Stores the folder; a separator is appended unless it already ends in one.
    void SetLocation(const std::string& path);
    // Stores the name; the project folder becomes location + name + separator.
    void SetProjectName(const std::string& name);
    std::string ProjectFolder() const { return projectFolder_; }
    const std::string& Location() const { return location_; }
    const std::string& ProjectName() const { return projectName_; }

    SymbolDictionary& Symbols() { return symbols_; }
    const SymbolDictionary& Symbols() const { return symbols_; }

    // Called with each file's bytes just before they are written (expanded text or the copy);
    // the wizard host hands them to the wizard this way. None by default.
    using ProduceHook = std::function<void(const TemplateFileEntry& entry, std::string& bytes)>;
    void SetProduceHook(ProduceHook hook) { produceHook_ = std::move(hook); }

    void SetLanguage(TemplateLanguage language) { language_ = language; }
    TemplateLanguage Language() const { return language_; }
    // The language an $$INCLUDE prefers ("enu", "deu", ...); empty for none.
    void SetDefaultLanguage(const std::string& suffix) { defaultLanguage_ = suffix; }
    const std::string& DefaultLanguage() const { return defaultLanguage_; }

    // 0 on success, -1 when the temporary copy of the list cannot be made.
    int ReadFileList(std::string_view bytes);
    // Produces every entry whose conditions hold; a file that cannot be made is skipped and the
    // rest still follow. True when nothing was skipped (SkippedFiles() names what was).
    bool Generate();

    const std::vector<TemplateFileEntry>& FileList() const { return fileList_; }
    // Entries skipped by the last Generate because they could not be produced (or would have
    // been written outside the project folder), as destinations.
    const std::vector<std::string>& SkippedFiles() const { return skipped_; }
    // Entries the last Generate produced, in order (the wizard host builds its project from them).
    const std::vector<TemplateFileEntry>& ProducedFiles() const { return produced_; }
    // What went wrong in templates since the last Generate or ExpandText began (an $$INCLUDE
    // of a missing template, an include that nests too deep), one message each.
    const std::vector<std::string>& Errors() const { return errors_; }

    // Pieces of the engine, public so that they can be tested on their own.
    // `trimTerms`: the wizard host's language, where blanks beside "||" are not part of names.
    static TemplateCondition ParseCondition(std::string_view trimmedLine, bool trimTerms = false);
    bool ConditionsHold(const std::vector<TemplateCondition>& conditions) const;
    std::string Substitute(std::string_view line, ValueForm form = ValueForm::Verbatim) const;
    // Expands a text template (its bytes) into the returned bytes, values written in `form`: in
    // the code page, or in UTF-8 when the template starts with the UTF-8 byte-order mark.
    // Clears Errors() first.
    std::string ExpandText(std::string_view bytes, ValueForm form = ValueForm::Verbatim);
    std::string NewGuid();  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"

private:
    enum class Directive { None, Comment, If, Elif, Else, EndIf, BeginLoop, EndLoop, Include, SetDefaultLang };
    Directive Classify(std::string_view trimmed) const;
    bool Host() const { return language_ == TemplateLanguage::WizardHost; }
    void ReadListLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end);
    // The expansion of a whole template, the errors of earlier ones kept.
    std::string ExpandTemplate(std::string_view bytes, ValueForm form);
    void ExpandLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
                     ValueForm form, std::string& out);
    void EnterBranch(std::string_view trimmedUtf8, Directive directive);
    int LoopPasses(std::string_view trimmedUtf8) const;
    std::size_t LoopEnd(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end) const;
    std::optional<std::string> FindPreferringLanguage(const std::string& name) const;
    void ProduceFile(const TemplateFileEntry& entry);
    const std::string& Lookup(const std::string& name) const;

    SymbolDictionary symbols_;
    std::string location_;
    std::string projectFolder_;
    std::string projectName_;
    std::vector<TemplateCondition> conditionStack_;
    std::vector<TemplateFileEntry> fileList_;

    std::unique_ptr<TemplateSource> source_;
    std::mt19937_64 random_;
    std::vector<std::string> skipped_;
    std::vector<TemplateFileEntry> produced_;
    std::vector<std::string> errors_;

    ProduceHook produceHook_;
    TemplateLanguage language_ = TemplateLanguage::NewProject;
    std::string defaultLanguage_;
    int loopPass_ = -1;     // the pass of the innermost running $$BEGINLOOP, -1 outside loops
    int includeDepth_ = 0;
    bool utf8Text_ = false;  // the template being expanded is UTF-8 text, not the code page's
};

// Helpers shared with the New Project command and the tests.

// Splits bytes into lines of at most kTemplateLineLimit bytes, each keeping its line end.
std::vector<std::string_view> SplitTemplateLines(std::string_view bytes);
// Removes leading and trailing white space (blank, tab, CR, LF, VT, FF).
std::string_view TrimLine(std::string_view line);
// The argument of a directive line: the text after `keyword`, trimmed, without its brackets.
std::string_view DirectiveArgument(std::string_view trimmedLine, std::size_t keywordLength);
// Drops the "@@" marks around localisable text; a lone "@@" stays.
std::string DropLocalisationMarks(std::string_view line);
// The text with every bare LF made CR LF (an LF after a CR stays as it is).
std::string WithCrLf(std::string_view text);
// True when `relative` (separators "\" or "/") names a place inside the folder it is relative
// to: not empty, not rooted, no drive, no ".." step.
bool IsContainedRelativePath(std::string_view relative);
// Joins the project folder and a relative destination with native separators.
std::string JoinNative(const std::string& folder, std::string_view relative);
// The native separator of this platform.
char NativeSeparator();
// A file-system path from UTF-8 text.
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace newproj
