#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The JSON that borvan-cli's dump prints: the header texts and every record with all its
// fields, the texts in UTF-8. Nothing is lost either way, so a question text file comes back
// byte for byte.
std::string BuildJson(const TMireloFile& file);
// Writes that JSON a piece at a time, for a file that is never held whole: the header once,
// then each record as it comes, then Finish. The text goes to sink a block at a time.
class QuestionJsonWriter {
public:
    explicit QuestionJsonWriter(std::function<void(std::string_view)> sink);
    void Header(const TMireloFile& header);
    void Record(const TQuestionRecord& r);
    // Closes the document and hands on what is left.
    void Finish();

private:
    void Raw(std::string_view text);
    void String(std::string_view dos);
    void Room(std::size_t bytes);
    void Flush();

    std::function<void(std::string_view)> sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool first_ = true;
};
ImportResult ParseJson(std::string_view bytes);
