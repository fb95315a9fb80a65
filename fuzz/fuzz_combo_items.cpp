// Parses arbitrary bytes as JSON and hands every array and object found in
// it to a combo box model, in both forms, then switches languages: whatever
// the profile holds, the rows must stay within the values and texts.
#include "comboboxmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "combo model invariant broken: %s\n", what);
        abort();
    }
}

void checkRows(const ComboBoxModel &model)
{
    const int rows = model.rowCount();
    require(rows >= 0, "row count is not negative");
    for (int row = 0; row < rows; ++row) {
        model.data(model.index(row), Qt::DisplayRole);
        model.data(model.index(row), Qt::UserRole);
        model.field(row);
    }
    require(!model.data(model.index(rows), Qt::DisplayRole).isValid(), "no row past the end");
}

void exercise(ComboBoxModel &model)
{
    static const char *const languages[] = {"en", "ja", "zh", "--NO--", ""};
    // The values, and so their maximum, do not change with the language.
    model.maximumValue();
    checkRows(model);
    for (const char *language : languages) {
        model.setLanguage(QString::fromLatin1(language));
        checkRows(model);
    }
    model.setLanguage(QStringLiteral("en"));
}

void walk(ComboBoxModel &model, const QJsonValue &value, int depth)
{
    if (depth > 64)
        return;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        model.setItems(array);
        exercise(model);
        for (const QJsonValue &element : array)
            walk(model, element, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        model.setItems(object);
        exercise(model);
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            walk(model, it.value(), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QtMessageHandler installed = qInstallMessageHandler(quiet);
    (void)installed;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    ComboBoxModel model;
    if (document.isArray())
        walk(model, document.array(), 0);
    else if (document.isObject())
        walk(model, document.object(), 0);
    return 0;
}
