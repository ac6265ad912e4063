#pragma once

#include "platform/Preferences.h"

struct sqlite3;

namespace courier {

/// The SQLite file behind Preferences. It never throws: trouble is logged once, and what was saved stays intact.
class PreferenceFile {
public:
    using Values = std::map<std::string, Preferences::Value>;

    explicit PreferenceFile(std::filesystem::path file) : file_(std::move(file)) {}

    /// What is stored. A damaged file is moved aside and gives nothing.
    Values Load();
    /// Stores the changed keys, or deletes those without a value, all or none.
    bool Write(const Values& values, const std::set<std::string>& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void OpenWithoutWriting();
    Values ReadAll();
    void MoveAside();
    void Report(const std::exception& error);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> database_;
    bool prepared_ = false;  ///< The table exists and the journal is set up.
    bool unread_ = false;    ///< The file holds progress that could not be read, and must not be written over.
    bool reported_ = false;  ///< For good: on a nearly full disk, saves fail and succeed by turns.
};

}  // namespace courier
