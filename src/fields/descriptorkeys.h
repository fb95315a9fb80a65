#ifndef DESCRIPTORKEYS_H
#define DESCRIPTORKEYS_H

#include <QJsonObject>
#include <QLatin1String>
#include <QLocale>
#include <QString>

// The keys of the JSON setting descriptors that the sensor profiles carry.
namespace DescriptorKeys {

inline const QLatin1String Name("name");
inline const QLatin1String WidgetType("widget_type");
inline const QLatin1String Title("title");
inline const QLatin1String Explanation("explanation");
inline const QLatin1String Visible("visible");
inline const QLatin1String DefaultValue("default_value");
inline const QLatin1String Values("values");
inline const QLatin1String Items("items");
inline const QLatin1String OnValueChanged("onValueChanged");
inline const QLatin1String OnValueWritten("onValueWritten");
inline const QLatin1String WriteBefore("writeBefore");
inline const QLatin1String ReadBefore("readBefore");
inline const QLatin1String Dependency("dependency");
inline const QLatin1String DependsOn("dependsOn");
inline const QLatin1String ShowMessage("showMessage");
inline const QLatin1String SetEnabled("setEnabled");
inline const QLatin1String SetVisible("setVisible");
inline const QLatin1String SetValue("setValue");
inline const QLatin1String ReadValue("readValue");

// Editor configuration.
inline const QLatin1String Value("value");
inline const QLatin1String Field("field");
inline const QLatin1String MinimumWidth("minimum_width");
inline const QLatin1String Max("max");
inline const QLatin1String Min("min");
inline const QLatin1String Step("step");

// The language key of texts given without a language.
inline const QLatin1String NoLanguage("--NO--");

} // namespace DescriptorKeys

// The text under key for a language: a plain string serves every language;
// an object gives its string for that language code and nothing else (no
// other language stands in).
QString localizedJsonText(const QJsonObject &object, const QString &key, const QString &language);

// The language code of descriptor texts for a locale: its name up to the
// last "_" ("en_US" gives "en"); a name without "_" ("C") gives "".
QString descriptorLanguage(const QLocale &locale);

// The language code that descriptor texts are shown in now: the default
// locale's, or "en" when that locale names no language (the C locale). A
// field built after the interface language was chosen starts in it.
QString shownDescriptorLanguage();

#endif // DESCRIPTORKEYS_H
