#include "tools/DumpCommand.h"

#include <iterator>
#include <string>

#include "interchange/Json.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "tools/ToolFiles.h"

namespace {

// Writes the header once the reader knows how many records follow, then each record.
class RecordDumper final : public RecordStream {
public:
    RecordDumper(const TMireloFile& header, QuestionJsonWriter& json)
        : header_(header), json_(json) {}

    void Begin(std::size_t count) override {
        // As with Open: a file without records is refused before anything is shown.
        if (count == 0) throw EListError(0);
        json_.Header(header_);
    }

    void Keep() override { json_.Record(record()); }

private:
    const TMireloFile& header_;
    QuestionJsonWriter& json_;
};

}  // namespace

void DumpQuestionFile(std::string_view name, std::ostream& out) {
    TMireloFile header;
    QuestionJsonWriter json(
        [&](std::string_view block) { out.write(block.data(), std::ssize(block)); });
    RecordDumper dumper(header, json);
    ReadForTool(name, header, dumper);
    json.Finish();
}
