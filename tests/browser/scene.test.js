// The test scene in Chromium, against the pictures that the native build draws of it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { ROOT, loseAndRestoreContext, newPage, saveScreen, serveProgram, startOtherSite, startServer } from './support.js';

/** As in tests/runtime/scene/TestScene.h. */
const VIEWPORT = { width: 640, height: 400 };
const BUTTON = [80, 360];
/** Levels by which two renderers' rounding may differ. */
const TOLERANCE = 24;
const MAX_DIFFERING_SHARE = 0.0002;

const hostPage = (site) => `<!doctype html>
    <link rel="icon" href="data:,">
    <body style="margin: 0; height: 100vh"><script src="${site}glimmora.js"></script>`;

/** The share of the page's pixels that differ from those of build/screens/<name>.png. */
async function difference(page, name) {
    const files = [await page.screenshot(), readFileSync(join(ROOT, 'build/screens', `${name}.png`))];
    const compare = async ([files, tolerance]) => {
        const decode = async (png) => {
            const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]));
            const context = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
            context.drawImage(picture, 0, 0);
            return context.getImageData(0, 0, picture.width, picture.height).data;
        };
        const [shown, native] = await Promise.all(files.map(decode));
        if (shown.length !== native.length) return 1;
        let differing = 0;
        for (let at = 0; at < shown.length; at += 4)
            differing += [0, 1, 2].some((channel) => Math.abs(shown[at + channel] - native[at + channel]) > tolerance);
        return differing / (shown.length / 4);
    };
    return page.evaluate(compare, [files.map((file) => file.toString('base64')), TOLERANCE]);
}

/** Looks again for a while, since a frame or a tween may be under way. */
async function expectPicture(t, page, name) {
    let share = 1;
    for (let look = 0; look < 20 && share > MAX_DIFFERING_SHARE; ++look) share = await difference(page, name);
    t.diagnostic(`${name}: ${share} of the pixels differ`);
    assert.ok(share <= MAX_DIFFERING_SHARE, name);
}

async function openScene(t, deviceScaleFactor) {
    const { url } = await startServer(t);
    const other = await startOtherSite(t, (_, response) => response.setHeader('Content-Type', 'text/html').end(hostPage(url)));
    const page = await newPage(t, { viewport: VIEWPORT, deviceScaleFactor });
    await serveProgram(page, 'scene');
    await page.goto(other);
    await page.evaluate(() => Glimmora.mount(document.body, { build: 'scene' }));
    return page;
}

before(() => execFileSync('bin/runtime-tests', ['--gtest_filter=TestSceneScreens.*'], { cwd: join(ROOT, 'build/checked') }));

test('it matches the native picture, before a click, after it, and after a lost context', async (t) => {
    const page = await openScene(t, 1);
    await expectPicture(t, page, 'test-scene');
    assert.ok((await difference(page, 'test-scene-clicked')) > MAX_DIFFERING_SHARE);

    await page.mouse.click(...BUTTON);
    await expectPicture(t, page, 'test-scene-clicked');
    await loseAndRestoreContext(page);
    await expectPicture(t, page, 'test-scene-clicked');
});

test('it is as sharp at density 2 as the native picture', async (t) => {
    const page = await openScene(t, 2);
    await expectPicture(t, page, 'test-scene-2x');
    await saveScreen(page, 'test-scene-2x-browser');
});
