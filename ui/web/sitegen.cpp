// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Build tool: writes the web page's static files from the window's tables,
// as the desktop front ends create their controls from them: the window is
// in the page from its first byte, and the module only brings it to life.
// sitegen OUTDIR THEME FILE...
//   OUTDIR/index.html            the page: the window and its message box, language, title,
//                                icon, security policy
//   OUTDIR/style.css             the style sheet THEME (the colours of the schemes), then
//                                where each control stands and its font: one sheet, one
//                                request before the page is first drawn
//   OUTDIR/manifest.webmanifest  what a browser needs to install it as an app
//   OUTDIR/sw.js                 the service worker that keeps the site for offline use
// FILE... are the site's other files, relative to OUTDIR; the service worker
// stores them all, under a name that changes whenever one of them does.
#include "ui/formcommands.h"
#include "ui/web/markup.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace wycenix::ui;

constexpr const char* kIcon = "icons/wycenix-32.png";

// Only the site's own files; the module is compiled from the site too.
constexpr const char* kSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'";

std::string IndexHtml()
{
    std::ostringstream html;
    html << "<!DOCTYPE html>\n"
         << "<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << kSecurityPolicy << "\">\n"
         << "<title>" << kFormTitle << "</title>\n"
         << "<link rel=\"icon\" type=\"image/png\" sizes=\"32x32\" href=\"" << kIcon << "\">\n"
         << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         << "<link rel=\"stylesheet\" href=\"style.css\">\n"
         << "<script src=\"wycenix.js\" defer></script>\n"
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

// Cache first: once stored, the site loads without a network; a new build
// comes with a new cache name, and the old cache goes.
std::string ServiceWorker(const std::vector<std::string>& files, std::uint64_t version)
{
    std::ostringstream js;
    js << "const CACHE = \"wycenix-" << std::hex << version << std::dec << "\";\n"
       << "const FILES = [\"./\", \"index.html\", \"style.css\", \"manifest.webmanifest\"";
    for (const std::string& file : files)
        js << ", \"" << file << '"';
    js << "];\n"
       << "self.addEventListener(\"install\", (event) => {\n"
       << "  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));\n"
       << "});\n"
       << "self.addEventListener(\"activate\", (event) => {\n"
       << "  event.waitUntil(caches.keys()\n"
       << "    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => "
          "caches.delete(name))))\n"
       << "    .then(() => self.clients.claim()));\n"
       << "});\n"
       << "self.addEventListener(\"fetch\", (event) => {\n"
       << "  if (event.request.method !== \"GET\") return;\n"
       << "  event.respondWith(caches.match(event.request, {ignoreSearch: true})\n"
       << "    .then((stored) => stored || fetch(event.request)));\n"
       << "});\n";
    return js.str();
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sitegen OUTDIR THEME FILE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ifstream theme(argv[2], std::ios::binary);
    if (!theme) {
        std::fprintf(stderr, "sitegen: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::string css = std::string(std::istreambuf_iterator<char>(theme), {}) + web::FormStyle();
    const std::string index = IndexHtml(), manifest = Manifest();
    std::uint64_t version = 0xcbf29ce484222325ULL;
    Mix(version, index);
    Mix(version, css);
    Mix(version, manifest);
    std::vector<std::string> files;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(dir + "/" + argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "sitegen: cannot read %s/%s\n", dir.c_str(), argv[i]);
            return 1;
        }
        Mix(version, std::string(std::istreambuf_iterator<char>(in), {}));
        files.emplace_back(argv[i]);
    }
    if (!Write(dir + "/index.html", index) || !Write(dir + "/style.css", css) ||
        !Write(dir + "/manifest.webmanifest", manifest) || !Write(dir + "/sw.js", ServiceWorker(files, version))) {
        std::fprintf(stderr, "sitegen: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
