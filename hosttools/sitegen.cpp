// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Build tool: writes the web page's static files from the window's tables,
// as the desktop front ends create their controls from them: the window is
// in the page from its first byte, and the module only brings it to life.
// Every file name comes from the build (app/site.cmake); sitegen --help
// lists the options.
//   the page       the window and its message box, language, title, icon,
//                  security policy, and in its head the style sheet (the
//                  fixed rules, then the tables', see FormStyle) and the
//                  module's loader (ui/web/loader.js). Inline, they cost
//                  the first paint no request; the policy admits them, and
//                  nothing else inline, by their digests.
//   the manifest   what a browser needs to install it as an app
//   the worker     the service worker that keeps the site for offline use,
//                  the build's name and its files filled in
#include "hosttools/jsonstring.h"
#include "ui/formcommands.h"
#include "ui/web/markup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace wycenix::ui;
using wycenix::JsonString;

struct Icon {
    int size = 0;
    std::string file;
};

// The site's files by name, as the build gives them.
struct Site {
    std::string dir;
    std::string page;
    std::string manifest;
    std::string worker;
    std::string module;
    std::vector<Icon> icons;        // smallest first
    std::vector<std::string> files; // the rest the worker keeps
};

// What installing the site as an app asks of its icons.
constexpr int kAppIconPx = 192;
// The window's language (said in CMakeLists.txt), which a screen reader speaks it in.
constexpr std::string_view kLanguage = WYCENIX_LANGUAGE;

// TEXT with each of its blanks (@NAME@) filled with its value, from a file
// of ours (WHAT); what is filled in is not read again. Empty, saying why,
// when TEXT has a blank that BLANKS do not fill, or lacks one they do: the
// page would not run.
std::string Filled(const std::string& text, const std::vector<std::pair<std::string, std::string>>& blanks,
                   const char* what)
{
    const auto valueOf = [&](std::string_view blank) -> const std::string* {
        for (const auto& [name, value] : blanks) {
            if (name == blank)
                return &value;
        }
        return nullptr;
    };
    for (const auto& [name, value] : blanks) {
        if (text.find(name) == std::string::npos) {
            std::fprintf(stderr, "sitegen: %s lacks %s\n", what, name.c_str());
            return {};
        }
    }
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('@', at);
        const std::size_t close = open == std::string::npos ? open : text.find('@', open + 1);
        if (close == std::string::npos) {
            filled += text.substr(at);
            break;
        }
        const std::string_view blank(text.data() + open, close + 1 - open);
        if (blank.find_first_not_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ_") != std::string_view::npos) {
            filled += text.substr(at, close - at); // an "@" of the text itself
            at = close;
            continue;
        }
        const std::string* value = valueOf(blank);
        if (value == nullptr) {
            std::fprintf(stderr, "sitegen: %s has a blank that nothing fills: %s\n", what, std::string(blank).c_str());
            return {};
        }
        filled += text.substr(at, open - at) + *value;
        at = close + 1;
    }
    return filled;
}

// The loader's source (ui/web/loader.js) as the page holds it: its blanks
// filled from the tables and the module's name, its lines of comment left
// out, which would only cost the page bytes.
std::string ModuleLoader(const std::string& source, const Site& site)
{
    std::string commands = "[";
    for (std::size_t button : kCommandButtons)
        commands += (commands.size() > 1 ? ", " : "") + JsonString(kControls[button].name);
    commands += "]";
    const Message& message = web::kNotRunningMessage;
    std::string code;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("//"))
            code += line + "\n";
    }
    if (!code.empty())
        code.pop_back(); // the script element's end follows at once
    return Filled(code,
                  {
                      {"@COMMANDS@", commands},
                      {"@MESSAGE@", JsonString(web::kMessage)},
                      {"@MESSAGE_TITLE@", JsonString(web::kMessageTitle)},
                      {"@MESSAGE_ICON@", JsonString(web::kMessageIcon)},
                      {"@MESSAGE_TEXT@", JsonString(web::kMessageText)},
                      {"@MESSAGE_OK@", JsonString(web::kMessageOk)},
                      {"@NOT_RUNNING_TITLE@", JsonString(message.title)},
                      {"@NOT_RUNNING_ICON@", JsonString(web::IconOf(message.icon).name)},
                      {"@NOT_RUNNING_ICON_CLASSES@", JsonString(web::IconClasses(message.icon))},
                      {"@NOT_RUNNING_TEXT@", JsonString(message.text)},
                      {"@MODULE@", JsonString(site.module)},
                      {"@FORM_SELECTOR@", JsonString("#" + std::string(web::kForm))},
                      {"@ENTER_PRESSES_BUTTONS@", kEnterAndEscapePressButtons ? "true" : "false"},
                  },
                  "the loader");
}

// The policy's source for an inline element holding TEXT exactly.
std::string InlineSource(const std::string& text)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256);
    return "'sha256-" + digest.toBase64().toStdString() + "'";
}

// Only the site's own files, the module loader and the one style sheet STYLE;
// the module is compiled from the site too.
std::string SecurityPolicy(const std::string& loader, const std::string& style)
{
    return "default-src 'self'; script-src 'self' " + InlineSource(loader) + " 'wasm-unsafe-eval'; style-src " +
           InlineSource(style) + "; img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";
}

std::string IndexHtml(const Site& site, const std::string& loader, const std::string& style)
{
    const Icon& icon = site.icons.front();
    std::ostringstream html;
    html << "<!DOCTYPE html>\n"
         << "<html lang=\"" << kLanguage << "\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << SecurityPolicy(loader, style) << "\">\n"
         << "<title>" << web::Escaped(kFormTitle) << "</title>\n"
         << "<meta name=\"description\" content=\"" << web::Escaped(WYCENIX_DESCRIPTION) << "\">\n"
         << "<link rel=\"icon\" type=\"image/png\" sizes=\"" << icon.size << 'x' << icon.size << "\" href=\""
         << icon.file << "\">\n"
         << "<link rel=\"manifest\" href=\"" << site.manifest << "\">\n"
         << "<style>" << style << "</style>\n"
         << "<script>" << loader << "</script>\n"
         << "</head>\n<body>\n"
         << web::FormMarkup() << web::MessageMarkup() << "</body>\n</html>\n";
    return html.str();
}

std::string Manifest(const Site& site)
{
    std::ostringstream json;
    json << "{\n  \"name\": " << JsonString(kFormTitle) << ",\n  \"short_name\": " << JsonString(kFormTitle) << ",\n"
         << "  \"lang\": " << JsonString(kLanguage) << ",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n"
         << "  \"display\": \"standalone\",\n"
         << "  \"icons\": [";
    const char* separator = "\n";
    for (const Icon& icon : site.icons) {
        if (icon.size < kAppIconPx)
            continue;
        json << separator << "    {\"src\": " << JsonString(icon.file) << ", \"sizes\": \"" << icon.size << 'x'
             << icon.size << "\", \"type\": \"image/png\"}";
        separator = ",\n";
    }
    json << "\n  ]\n}\n";
    return json.str();
}

// The worker's source with its two blanks filled: the build's name, which
// names its cache, and the files it keeps. Empty when the source lacks either.
std::string ServiceWorker(const std::string& worker, const Site& site, const std::string& version)
{
    std::string list = "[\"./\", " + JsonString(site.page) + ", " + JsonString(site.manifest);
    for (const std::string& file : site.files)
        list += ", " + JsonString(file);
    list += "]";
    return Filled(worker, {{"@BUILD@", version}, {"@FILES@", list}}, "the worker");
}

std::optional<std::string> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sitegen: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

bool Write(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
           file.flush();
}

// An --icon's SIZE=FILE; nothing when it is not that.
std::optional<Icon> ParseIcon(const QString& text)
{
    const qsizetype equals = text.indexOf('=');
    bool whole = false;
    const int size = text.left(equals).toInt(&whole);
    if (equals <= 0 || !whole || size <= 0 || equals + 1 == text.size())
        return std::nullopt;
    return Icon{size, text.mid(equals + 1).toStdString()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the web site's page, manifest and service worker into OUTDIR.");
    parser.addHelpOption();
    const QCommandLineOption style("style", "The sheet's rules that no table decides.", "FILE");
    const QCommandLineOption narrow("narrow-style", "The same for the one-column layout below the window's width.",
                                    "FILE");
    const QCommandLineOption source("worker-source", "The service worker, with its blanks @BUILD@ and @FILES@.",
                                    "FILE");
    const QCommandLineOption loaderSource("loader-source", "The page's loader, with its blanks.", "FILE");
    const QCommandLineOption page("page", "The page's name.", "NAME");
    const QCommandLineOption manifest("manifest", "The manifest's name.", "NAME");
    const QCommandLineOption worker("worker", "The service worker's name.", "NAME");
    const QCommandLineOption module("module", "The module the page loads.", "NAME");
    const QCommandLineOption icon("icon", "An icon of SIZE px, a square PNG in OUTDIR; one or more.", "SIZE=NAME");
    parser.addOptions({style, narrow, source, loaderSource, page, manifest, worker, module, icon});
    parser.addPositionalArgument("OUTDIR", "Where the site is.");
    parser.addPositionalArgument("FILE", "The site's other files in OUTDIR, which the worker keeps.", "[FILE...]");
    parser.process(application);

    const auto usage = [&](const char* problem) {
        std::fprintf(stderr, "sitegen: %s\n%s", problem, qPrintable(parser.helpText()));
        return 2;
    };
    for (const QCommandLineOption* option :
         {&style, &narrow, &source, &loaderSource, &page, &manifest, &worker, &module, &icon}) {
        if (!parser.isSet(*option))
            return usage(qPrintable("--" + option->names().front() + " is missing"));
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usage("OUTDIR is missing");

    Site site;
    site.dir = positional.takeFirst().toStdString();
    site.page = parser.value(page).toStdString();
    site.manifest = parser.value(manifest).toStdString();
    site.worker = parser.value(worker).toStdString();
    site.module = parser.value(module).toStdString();
    for (const QString& text : parser.values(icon)) {
        const auto parsed = ParseIcon(text);
        if (!parsed)
            return usage(qPrintable("--icon " + text + " is not SIZE=NAME"));
        site.icons.push_back(*parsed);
    }
    std::ranges::sort(site.icons, {}, &Icon::size);
    for (const QString& file : positional)
        site.files.push_back(file.toStdString());

    const auto fixed = Read(parser.value(style));
    const auto narrowFixed = Read(parser.value(narrow));
    const auto workerSource = Read(parser.value(source));
    const auto loaderText = Read(parser.value(loaderSource));
    if (!fixed || !narrowFixed || !workerSource || !loaderText)
        return 1;
    for (const auto& [sheet, path] : {std::pair{&*fixed, style}, std::pair{&*narrowFixed, narrow}}) {
        if (const std::string problem = web::SheetProblem(*sheet); !problem.empty()) {
            std::fprintf(stderr, "sitegen: %s: %s\n", qPrintable(parser.value(path)), problem.c_str());
            return 1;
        }
    }
    const std::string css = web::FormStyle(*fixed, *narrowFixed);
    // The sheet's end is the element's: the tables' texts never go into it.
    if (css.find("</") != std::string::npos) {
        std::fprintf(stderr, "sitegen: the style sheet holds \"</\", which would end the page's <style>\n");
        return 1;
    }
    const std::string loader = ModuleLoader(*loaderText, site);
    if (loader.empty())
        return 1;
    const std::string index = IndexHtml(site, loader, css), manifestJson = Manifest(site);

    // The build's name, and so its cache's, changes whenever any file of the
    // site does.
    QCryptographicHash version(QCryptographicHash::Sha256);
    for (const std::string* part : {&index, &manifestJson, &*workerSource})
        version.addData(QByteArray::fromStdString(*part));
    for (const std::string& file : site.files) {
        const auto content = Read(QString::fromStdString(site.dir + "/" + file));
        if (!content)
            return 1;
        version.addData(QByteArray::fromStdString(*content));
    }
    const std::string serviceWorker =
        ServiceWorker(*workerSource, site, version.result().toHex().left(16).toStdString());
    if (serviceWorker.empty())
        return 1;
    if (!Write(site.dir + "/" + site.page, index) || !Write(site.dir + "/" + site.manifest, manifestJson) ||
        !Write(site.dir + "/" + site.worker, serviceWorker)) {
        std::fprintf(stderr, "sitegen: cannot write into %s\n", site.dir.c_str());
        return 1;
    }
    return 0;
}
