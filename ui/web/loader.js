// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The page's one script, inline in its head; sitegen fills in its blanks
// from the tables (@NAME@, each a JavaScript value) and leaves out its lines
// of comment. The window takes input from its first frame, the module's or
// not: a click on a command button made before the module has come is kept,
// and the module carries it out when it comes (Form1), where it would
// otherwise be lost; Enter never presses a button, before the module or
// after it, unless the tables say so. The module is asked for only once the
// window has been drawn, its first box focused: fetched and compiled any
// sooner, it takes from the first frame the processor time that frame needs.
// A page opened in a background tab asks for it when first shown. When the
// module's script or its WebAssembly does not load or start, or the module
// stops (emscripten's onAbort), the window says it cannot compute, drops the
// clicks it kept, and says it again at each click on a command button.
{
const commands = new Set(@COMMANDS@);
const early = [];
let stopped = false;
const notRunning = () => {
document.getElementById(@MESSAGE_TITLE@).textContent = @NOT_RUNNING_TITLE@;
document.getElementById(@MESSAGE_ICON@).setAttribute("aria-label", @NOT_RUNNING_ICON@);
document.getElementById(@MESSAGE_ICON@).setAttribute("class", @NOT_RUNNING_ICON_CLASSES@);
document.getElementById(@MESSAGE_TEXT@).textContent = @NOT_RUNNING_TEXT@;
// WebKit keeps the description of OK it computed for an earlier box.
const ok = document.getElementById(@MESSAGE_OK@);
ok.replaceWith(ok.cloneNode(true));
if (!document.getElementById(@MESSAGE@).open) document.getElementById(@MESSAGE@).showModal();
};
const keep = (event) => {
const button = event.target.closest("button");
if (!button || !commands.has(button.id)) return;
if (stopped) { event.stopImmediatePropagation(); notRunning(); } else early.push(button.id);
};
document.addEventListener("click", keep, true);
window.wycenixEarlyClicks = () => { document.removeEventListener("click", keep, true); delete window.wycenixEarlyClicks; return early; };
const stop = () => {
if (stopped) return;
stopped = true;
early.length = 0;
// Again, where the module had taken over.
document.addEventListener("click", keep, true);
notRunning();
};
const module = new URL(@MODULE@, location.href).href;
window.Module = { onAbort: stop };
window.addEventListener("error", (event) => { if (event.filename === module) stop(); });
const enterPressesButtons = @ENTER_PRESSES_BUTTONS@;
if (!enterPressesButtons) document.addEventListener("keydown", (event) => { if (event.key === "Enter" && event.target.closest(@FORM_SELECTOR@)) event.preventDefault(); }, true);
requestAnimationFrame(() => setTimeout(() => document.head.append(Object.assign(document.createElement("script"), { src: @MODULE@, onerror: stop }))));
}
