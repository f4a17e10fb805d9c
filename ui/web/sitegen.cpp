// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Build tool: writes the web page's static files from the window's tables,
// as the desktop front ends create their controls from them: the window is
// in the page from its first byte, and the module only brings it to life.
// sitegen OUTDIR THEME WORKER FILE...
//   OUTDIR/index.html            the page: the window and its message box, language, title,
//                                icon, security policy, and in its head the style sheet
//                                (THEME, the colours of the schemes, then where each control
//                                stands and its font) and the module's loader. Inline, they
//                                cost the first paint no request; the policy admits them, and
//                                nothing else inline, by their digests.
//   OUTDIR/manifest.webmanifest  what a browser needs to install it as an app
//   OUTDIR/sw.js                 the service worker WORKER (ui/web/sw.js) that keeps the
//                                site for offline use, its cache's name and files filled in
// FILE... are the site's other files, relative to OUTDIR; the service worker
// stores them all, under a name that changes whenever one of them does.
#include "ui/formcommands.h"
#include "ui/web/digest.h"
#include "ui/web/markup.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace wycenix::ui;

constexpr const char* kIcon = "icons/wycenix-32.png";

// The module is asked for only once the window has been drawn, its first
// box focused: fetched and compiled any sooner, it takes from the first frame
// the processor time that frame needs, and the window waits for a module
// that only wires the buttons. A page opened in a background tab asks for it
// when first shown.
constexpr std::string_view kModuleLoader =
    "requestAnimationFrame(() => setTimeout(() => "
    "document.head.append(Object.assign(document.createElement(\"script\"), { src: \"wycenix.js\" }))));";

// Only the site's own files, the module loader and the one style sheet STYLE;
// the module is compiled from the site too.
std::string SecurityPolicy(std::string_view style)
{
    return "default-src 'self'; script-src 'self' " + web::InlineSource(kModuleLoader) +
           " 'wasm-unsafe-eval'; style-src " + web::InlineSource(style) +
           "; img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";
}

std::string IndexHtml(const std::string& style)
{
    std::ostringstream html;
    html << "<!DOCTYPE html>\n"
         << "<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << SecurityPolicy(style) << "\">\n"
         << "<title>" << kFormTitle << "</title>\n"
         << "<meta name=\"description\" content=\"" << WYCENIX_DESCRIPTION << "\">\n"
         << "<link rel=\"icon\" type=\"image/png\" sizes=\"32x32\" href=\"" << kIcon << "\">\n"
         << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         << "<style>" << style << "</style>\n"
         << "<script>" << kModuleLoader << "</script>\n"
         << "</head>\n<body>\n"
         << web::FormMarkup() << web::MessageMarkup() << "</body>\n</html>\n";
    return html.str();
}

std::string Manifest()
{
    std::ostringstream json;
    json << "{\n  \"name\": \"" << kFormTitle << "\",\n  \"short_name\": \"" << kFormTitle << "\",\n"
         << "  \"lang\": \"pl\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n  \"display\": \"standalone\",\n"
         << "  \"icons\": [\n"
         << "    {\"src\": \"icons/wycenix-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
         << "    {\"src\": \"icons/wycenix-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
         << "  ]\n}\n";
    return json.str();
}

// The worker's source with its two blanks filled: the cache's name and the
// files it keeps. Empty when the source lacks either.
std::string ServiceWorker(std::string worker, const std::vector<std::string>& files, std::uint64_t version)
{
    std::ostringstream name, list;
    name << "wycenix-" << std::hex << version;
    list << "[\"./\", \"index.html\", \"manifest.webmanifest\"";
    for (const std::string& file : files)
        list << ", \"" << file << '"';
    list << "]";
    for (const auto& [blank, value] :
         {std::pair{std::string("@CACHE@"), name.str()}, std::pair{std::string("@FILES@"), list.str()}}) {
        const std::size_t at = worker.find(blank);
        if (at == std::string::npos)
            return {};
        worker.replace(at, blank.size(), value);
    }
    return worker;
}

// FNV-1a over the contents of every file and the generated pages.
void Mix(std::uint64_t& hash, const std::string& bytes)
{
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
}

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::optional<std::string> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sitegen: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: sitegen OUTDIR THEME WORKER FILE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto theme = Read(argv[2]);
    const auto worker = Read(argv[3]);
    if (!theme || !worker)
        return 1;
    const std::string css = *theme + web::FormStyle();
    // The sheet's end is the element's: the tables' texts never go into it.
    if (css.find("</") != std::string::npos) {
        std::fprintf(stderr, "sitegen: the style sheet holds \"</\", which would end the page's <style>\n");
        return 1;
    }
    const std::string index = IndexHtml(css), manifest = Manifest();
    std::uint64_t version = 0xcbf29ce484222325ULL;
    for (const std::string* part : {&index, &manifest, &*worker})
        Mix(version, *part);
    std::vector<std::string> files;
    for (int i = 4; i < argc; ++i) {
        const auto content = Read(dir + "/" + argv[i]);
        if (!content)
            return 1;
        Mix(version, *content);
        files.emplace_back(argv[i]);
    }
    const std::string serviceWorker = ServiceWorker(*worker, files, version);
    if (serviceWorker.empty()) {
        std::fprintf(stderr, "sitegen: %s lacks @CACHE@ or @FILES@\n", argv[3]);
        return 1;
    }
    if (!Write(dir + "/index.html", index) || !Write(dir + "/manifest.webmanifest", manifest) ||
        !Write(dir + "/sw.js", serviceWorker)) {
        std::fprintf(stderr, "sitegen: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
