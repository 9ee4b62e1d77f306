// A visit to the desktop build, in the page or in the window, for tests that do the same in both. A visit has
//   start()                                starts the program, or starts it anew
//   click(x, y), press(keys), type(text)   in the stage's pixels; keys are named as in "Control+s"
//   colour(clip)                           the mean red, green and blue that are shown there
//   song()                                 the file name of the song that sounds, or null in silence
//   isFullScreen()

import { cpSync } from 'node:fs';
import { join } from 'node:path';
import { AUTOPLAY, ROOT, newPage, openPage, pixelStatistics, startProcess, temporaryFolder, until } from './support.js';

/** A copy of the application folder that a test may change. Unlike the original, it has no link to the repository. */
export function copySite(t) {
    const site = join(temporaryFolder(t), 'site');
    cpSync(join(ROOT, 'build/site'), site, { recursive: true });
    return site;
}

/** Waits until the middle of a stage of that size is lit, in a colour that `isTint` accepts. */
export function untilFace(visit, { width, height }, isTint) {
    const LIT = 40;
    const clip = { x: width / 2 - height / 10, y: height * 0.4, width: height / 5, height: height / 5 };
    return until(`a face that is ${isTint.name}`, async () => {
        const colour = await visit.colour(clip);
        return Math.max(...colour) > LIT && isTint(colour);
    });
}

export const red = ([r, g, b]) => r > 1.3 * g && g < 1.3 * b;
export const orange = ([r, g, b]) => r > g && g > 1.3 * b;
export const yellow = ([r, g, b]) => Math.min(r, g) > 1.3 * b;
export const blue = ([r, , b]) => b > 1.1 * r;

/** Runs in the page. The program's media elements are in no document, so they are noted as they start. */
export function watchSongs() {
    const elements = new Set();
    const { play } = HTMLMediaElement.prototype;
    HTMLMediaElement.prototype.play = function () {
        elements.add(this);
        return play.call(this);
    };
    window.soundingElement = () => [...elements].find(({ paused, currentTime }) => !paused && currentTime > 0);
    window.soundingSong = () => {
        const element = window.soundingElement();
        return element ? decodeURIComponent(element.src.split('/').at(-1)) : null;
    };
}

/** The visit also has its `page` and the server's `url`. */
export async function visitPage(t, site, viewport, { args = [AUTOPLAY] } = {}) {
    const flags = ['--site', site, '--data', temporaryFolder(t), '--port', '0', '--allow-settings-save'];
    const url = await startProcess(t, 'build/native/bin/glimmora-server', flags);
    // A quarter of the pixels to draw, and the same layout.
    const page = await newPage(t, { args, viewport, deviceScaleFactor: 0.5 });
    page.on('request', (request) => request.url().includes(url) || page.errors.push(`Asked for ${request.url()}`));
    await page.addInitScript(watchSongs);
    return {
        page,
        url,
        async start() {
            // Leaving a page breaks off its requests, which the program rightly reports.
            const before = page.errors.length;
            await page.goto('about:blank');
            page.errors.length = before;
            await openPage(page, url);
        },
        click: (x, y) => page.mouse.click(x, y),
        press: (keys) => page.keyboard.press(keys),
        type: (text) => page.keyboard.type(text),
        colour: async (clip) => (await pixelStatistics(page, clip)).mean,
        song: () => page.evaluate(() => window.soundingSong()),
        isFullScreen: () => page.evaluate(() => document.fullscreenElement !== null),
    };
}
