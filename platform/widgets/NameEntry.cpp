#include "platform/widgets/NameEntry.h"

#include <QLineEdit>
#include <QValidator>

#include "core/Names.h"

namespace sv {

namespace {
// A validator may change the text it is shown: the box then takes the
// changed text and cursor in place of the edit.
class NameRule : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        std::u32string name = input.toStdU32String();
        std::size_t cursor = QStringView(input).left(pos).toUcs4().size();
        fitNameEntry(name, cursor);
        const QString fitted = QString::fromStdU32String(name);
        if (fitted != input) {
            input = fitted;
            pos = int(QString::fromStdU32String(name.substr(0, cursor)).size());
        }
        return Acceptable;
    }
};
}  // namespace

void keepToNameRule(QLineEdit* box) { box->setValidator(new NameRule(box)); }

}  // namespace sv
