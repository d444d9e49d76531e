// The page's side of the game's browser backend (src/backends/web), linked into brimble.js.
// Each function here is declared extern "C" where the game calls it.
mergeInto(LibraryManager.library, {
    // What SDL's browser audio needs from Emscripten's runtime but does not ask for itself:
    // without them the page throws "autoResumeAudioContext is not defined" when sound starts.
    brimble_keep_audio_runtime: function () {},
    brimble_keep_audio_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],

    // --- pictures: the browser draws the SVG files -----------------------------------------

    // Opens the file from the page's file system and starts decoding it; writes its size.
    // 0 when it cannot be read or has no size.
    brimble_svg_open: function (path, size) {
        const file = UTF8ToString(path);
        let text;
        try {
            text = FS.readFile(file, {encoding: 'utf8'});
        } catch (e) {
            return 0;
        }
        // Only the root's size is wanted: its opening tag is read alone, as parsing a whole
        // street layer into a document costs a slow phone a frame. Anything unusual (no plain
        // <svg> tag) goes through the parser.
        const tag = /<svg\b[^>]*>/.exec(text);
        const root = tag ? null : new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
        const attribute = (name) => {
            if (root) return root.getAttribute(name);
            const m = new RegExp('\\s' + name + '\\s*=\\s*(?:"([^"]*)"|\'([^\']*)\')').exec(tag[0]);
            return m ? (m[1] !== undefined ? m[1] : m[2]) : null;
        };
        let w = parseFloat(attribute('width'));
        let h = parseFloat(attribute('height'));
        if (!(w > 0 && h > 0)) {
            const box = String(attribute('viewBox')).split(/[\s,]+/).map(parseFloat);
            w = box[2];
            h = box[3];
        }
        if (!(w > 0 && h > 0)) return 0;
        HEAPF32[size >> 2] = w;
        HEAPF32[(size >> 2) + 1] = h;
        const pictures = Module.brimblePictures || (Module.brimblePictures = [null]);
        const entry = {image: new Image(), ready: false};
        entry.image.onload = () => { entry.ready = true; };
        entry.image.onerror = () => console.warn('brimble: picture failed to decode: ' + file);
        entry.image.src = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
        pictures.push(entry);
        return pictures.length - 1;
    },

    // Draws the area (ax, ay, aw, ah) of the picture stretched to width x height, mirrored
    // when asked, into pixels as the canvas hands them: the bytes R, G, B, A, straight alpha
    // (BrowserPicture::Layout). 0 while the image is decoding.
    brimble_svg_paint: function (handle, width, height, ax, ay, aw, ah, mirrored, pixels) {
        const entry = Module.brimblePictures[handle];
        if (!entry || !entry.ready) return 0;
        let canvas = Module.brimblePaintCanvas;
        if (!canvas) {
            canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(aw, ah)
                                                            : document.createElement('canvas');
            Module.brimblePaintCanvas = canvas;
        }
        if (canvas.width < aw) canvas.width = aw;
        if (canvas.height < ah) canvas.height = ah;
        const ctx = canvas.getContext('2d', {willReadFrequently: true});
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, aw, ah);
        if (mirrored) ctx.setTransform(-1, 0, 0, 1, width - ax, -ay);
        else ctx.setTransform(1, 0, 0, 1, -ax, -ay);
        ctx.drawImage(entry.image, 0, 0, width, height);
        HEAPU8.set(ctx.getImageData(0, 0, aw, ah).data, pixels);
        return 1;
    },

    brimble_svg_close: function (handle) {
        const entry = Module.brimblePictures && Module.brimblePictures[handle];
        if (entry) URL.revokeObjectURL(entry.image.src);
        if (Module.brimblePictures) Module.brimblePictures[handle] = null;
    },

    // --- device services ------------------------------------------------------------------

    // A new tab with no way back into the game's page.
    brimble_open_url: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    brimble_vibrate: function (milliseconds) {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    },

    // 1: the share sheet was asked for; 2: copied to the clipboard; 0: neither is there.
    brimble_share: function (text) {
        const t = UTF8ToString(text);
        if (navigator.share) {
            navigator.share({text: t}).catch(() => {});
            return 1;
        }
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(t).catch(() => {});
            return 2;
        }
        return 0;
    },

    // --- the save folder (storage.js mounts it) ------------------------------------------

    brimble_storage_kept: function () {
        return Module.brimbleStorage && Module.brimbleStorage.kept ? 1 : 0;
    },

    brimble_storage_save: function () {
        if (Module.brimbleStorage) Module.brimbleStorage.save();
    },

    // --- the page -------------------------------------------------------------------------

    brimble_page_width: function () { return window.innerWidth; },
    brimble_page_height: function () { return window.innerHeight; },

    // The benchmark page's hook `name` (tools/web/page/bench-hooks.js: "?software&level=50"
    // there); "" when it has no value, null (0) when it is not set, as always on the players'
    // page, whose address changes nothing. The caller frees it.
    brimble_bench_hook: function (name) {
        const hooks = window.brimbleBench;
        const value = hooks ? hooks[UTF8ToString(name)] : undefined;
        if (value === undefined || value === null) return 0;
        const text = String(value);
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    },
    brimble_bench_hook__deps: ['malloc'],

    brimble_page_failed: function (why) {
        if (Module.brimbleFailed) Module.brimbleFailed(UTF8ToString(why));
    },
});
