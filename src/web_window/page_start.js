// Starts the program (the linker's factory, abacusPage), after the page's
// markup. A browser without WebAssembly (iOS's Lockdown Mode, an old or
// locked-down browser) cannot run the window: the page says so instead of
// showing an empty window, and the program never starts, so that its
// runtime does not fail on the console too. Written for browsers older than
// the ones that run the page.
if (typeof WebAssembly !== "object" || typeof DecompressionStream !== "function") {
  (function () {
    var alert = document.getElementById("page-alert");
    var stage = document.getElementById("stage");
    if (stage) stage.hidden = true;
    if (alert) {
      alert.textContent =
        (typeof WebAssembly !== "object"
          ? "无法运行：此浏览器没有提供 WebAssembly，而本页的计算要用到它。"
          : "无法运行：此浏览器版本过旧，不能载入本页的 WebAssembly。") +
        "可以这样做：如果 iPhone 或 iPad 开着锁定模式，请在 Safari 的网站设置中" +
        "为本网站关闭锁定模式，允许本页使用它；或换用其他浏览器打开本页；或使用桌面版程序。";
    }
  })();
} else {
  abacusPage();
}
