#include "print/PdfExport.h"

#include <QIODevice>
#include <QPdfWriter>
#include <exception>
#include <memory>
#include <string>

#include "print/QuestionSheet.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Mircls.h"

namespace print {

namespace {

// Hands the PDF writer's bytes to a save's sink, gathered into blocks: the writer sends
// them a few at a time. It cannot take an exception, so the first failure is kept and
// thrown once painting is over.
class SinkDevice final : public QIODevice {
public:
    explicit SinkDevice(std::unique_ptr<FileSink> sink) : sink_(std::move(sink)) {
        open(QIODevice::WriteOnly);
    }

    void Finish() {
        Pass();
        if (error_) std::rethrow_exception(error_);
        sink_->Finish();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (error_) return -1;
        block_.append(data, static_cast<std::size_t>(size));
        if (block_.size() >= kBlock) Pass();
        return error_ ? -1 : size;
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;

    void Pass() {
        if (error_ || block_.empty()) return;
        try {
            sink_->Write(block_);
        } catch (...) {
            error_ = std::current_exception();
        }
        block_.clear();
    }

    std::string block_;
    std::unique_ptr<FileSink> sink_;
    std::exception_ptr error_;
};

}  // namespace

void WritePdf(std::string_view fileName, const PrintJob& job) {
    SinkDevice device(CreateFileSink(fileName));
    {
        QPdfWriter writer(&device);
        UseA4(writer);
        writer.setTitle(SheetTitle(job));
        writer.setCreator(QStringLiteral("Borvan"));
        if (PrintQuestions(writer, job) == 0)
            throw EInOutError(5);  // a writer that cannot paint: nothing was written
    }
    device.Finish();
}

}  // namespace print
