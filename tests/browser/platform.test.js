// The embedding script and the page's services, tried through programs/Probe.cpp in a page of another origin.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import {
    loseAndRestoreContext, newPage, pinch, pixelStatistics, serveProgram, setHidden, startOtherSite, startServer,
} from './support.js';

const hostPage = (site) => `<!doctype html>
    <link rel="icon" href="data:,">
    <body style="margin: 0; height: 3000px">
    <div id="stage" style="margin: 50px 0 0 100px; width: 400px; height: 300px"></div>
    <script src="${site}glimmora.js"></script>
    <script>var notes = [], note = (...values) => notes.push(values);</script>`;

/** `heard(kind)` resolves to the probe's next note of that kind, and `call` calls one of its callbacks. */
async function openHostPage(t, context) {
    const { url } = await startServer(t);
    const serve = (_, response) => response.setHeader('Content-Type', 'text/html').end(hostPage(url));
    const other = await startOtherSite(t, serve);
    const page = await newPage(t, context);
    await serveProgram(page, 'probe');
    await page.goto(`${other}shop/?f=abc`);

    const heard = async (kind) => {
        await page.waitForFunction((kind) => notes.some((note) => note[0] === kind), kind, { polling: 20 });
        return page.evaluate((kind) => notes.splice(notes.findIndex((note) => note[0] === kind), 1)[0].slice(1), kind);
    };
    const mount = () =>
        page.evaluate(async () => {
            const progress = [];
            const onProgress = (part) => progress.push(part);
            window.visualiser = await Glimmora.mount(stage, { build: 'probe', onProgress });
            return progress;
        });
    const call = (name, ...args) => page.evaluate(([name, args]) => visualiser[name](...args), [name, args]);
    return { url, page, heard, mount, call };
}

test('it mounts with its defaults, follows its element, and survives a lost context', async (t) => {
    const { url, page, heard, mount } = await openHostPage(t, { deviceScaleFactor: 2 });
    const progress = await mount();
    assert.deepEqual(progress, [...progress].sort((a, b) => a - b));
    assert.equal(progress.at(-1), 1);
    assert.deepEqual(await heard('start'), [url.slice(0, -1), 'abc']);
    assert.deepEqual(await heard('size'), [400, 300, 2]);

    await page.evaluate(() => Object.assign(stage.style, { width: '640px', height: 'auto' }));
    assert.deepEqual(await heard('size'), [640, 360, 2]);
    const square = async () => (await pixelStatistics(page, { x: 100, y: 50, width: 200, height: 100 })).mean;
    assert.deepEqual((await square()).map(Math.floor), [127, 0, 0]);

    await loseAndRestoreContext(page);
    assert.deepEqual((await square()).map(Math.floor), [127, 0, 0]);
});

test('early calls wait in order, and a program that has exited starts afresh when shown', async (t) => {
    const { page, heard, mount, call } = await openHostPage(t);
    await mount();
    await heard('start');
    await setHidden(page, true);
    assert.equal(await page.evaluate(() => notes.filter(([kind]) => kind === 'start').length), 0);
    await setHidden(page, false);
    await heard('start');

    await page.evaluate(() => (notes.length = 0));
    await call('switchVisualizer', 3);
    await call('disableVisualizer');
    await call('switchVisualizer', 2);
    assert.deepEqual(await page.evaluate(() => notes), []);
    await page.mouse.click(110, 60);
    assert.deepEqual(await page.evaluate(() => notes.slice(-3)), [['switched', 3], ['disabled'], ['switched', 2]]);
});

test('it takes the keys only with the focus, and the wheel only in full screen', async (t) => {
    const { page, heard, mount, call } = await openHostPage(t);
    await mount();
    await page.keyboard.press('x');
    await page.mouse.click(130, 70);
    assert.deepEqual(await heard('click'), [30, 20]);
    await heard('mouseUp');
    await page.keyboard.press('Shift+A');
    assert.deepEqual([await heard('keyDown'), await heard('keyDown')], [[16, true], [65, true]]);
    assert.deepEqual(await heard('text'), ['A']);

    await page.mouse.down();
    await page.mouse.move(700, 20);
    await page.mouse.up();
    assert.deepEqual(await heard('mouseUp'), [600, -30]);

    await page.evaluate(() => (notes.length = 0));
    await page.keyboard.down('w');
    await page.mouse.click(900, 500);
    assert.deepEqual(await heard('keyUp'), [87, false]);

    await page.mouse.move(300, 300);
    await page.mouse.wheel(0, 40);
    await page.waitForFunction(() => scrollY > 0);
    await call('fullScreen');
    assert.deepEqual(await heard('fullScreen'), [true]);
    const wheel = (canvas) => canvas.dispatchEvent(new WheelEvent('wheel', { deltaY: 40, cancelable: true }));
    assert.equal(await page.locator('canvas').evaluate(wheel), false);
});

test('two fingers are a pinch and no click, and one is a click', async (t) => {
    const { page, heard, mount } = await openHostPage(t, { hasTouch: true });
    await mount();
    await pinch(page, { x: 300, y: 200 }, 100, 200);
    await page.touchscreen.tap(110, 60);
    assert.deepEqual(await heard('click'), [10, 10]);
    const scales = await page.evaluate(() => notes.filter(([kind]) => kind === 'pinch').map(([, scale]) => scale));
    assert.ok(Math.abs(scales.reduce((a, b) => a * b, 1) - 2) < 0.01, `${scales}`);
});

test('requests succeed, fail, time out, are refused and are cancelled', async (t) => {
    const { page, heard, mount, call } = await openHostPage(t);
    let onRequest = () => {};
    const silent = await startOtherSite(t, (_, response) => onRequest(response));
    await mount();

    for (const [url, timeout, reply] of [
        ['assets\\images\\bgs\\kindro bg.png?7', 60, ['ok', 200, 1728]],
        ['assets/nothing', 60, ['failed', 404, 0]],
        ['../secret', 60, ['refused', 0, 0]],
        ['data:,text', 60, ['refused', 0, 0]],
        [silent, 0.2, ['failed', 0, 0]],
    ]) {
        await call('fetch', url, timeout);
        assert.deepEqual(await heard('reply'), reply, url);
    }
    assert.match(page.errors.shift(), /404/);

    const asked = new Promise((resolve) => (onRequest = resolve));
    await call('fetch', `${silent}again`, 600);
    const closed = once(await asked, 'close');
    await call('cancel');
    await closed;
    assert.equal(await page.evaluate(() => notes.some(([kind]) => kind === 'reply')), false);
});

test('a saved picture can be opened again, and an alert tells its buttons from Esc', async (t) => {
    const { page, heard, mount, call } = await openHostPage(t);
    await mount();
    const [download] = await Promise.all([page.waitForEvent('download'), call('save')]);
    assert.equal(download.suggestedFilename(), 'white one.png');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), call('open')]);
    await chooser.setFiles({ name: 'white.png', mimeType: 'image/png', buffer: readFileSync(await download.path()) });
    assert.deepEqual(await heard('reply'), ['ok', 200, 3]);

    await call('alert');
    await page.getByText('Pick <b>another</b> folder?').waitFor();
    await page.getByRole('button', { name: 'Retry' }).click();
    assert.deepEqual(await heard('answer'), [1]);
    await call('alert');
    await page.keyboard.press('Escape');
    assert.deepEqual(await heard('answer'), [-1]);
});

test('without WebGL 2, or without its files, it says so', async (t) => {
    const plain = await openHostPage(t, { args: ['--disable-webgl2'] });
    await assert.rejects(plain.mount());
    assert.match(await plain.page.getByRole('alert').textContent(), /needs WebGL 2/);

    const { page, mount } = await openHostPage(t);
    await page.route('**/*.wasm', (route) => route.fulfill({ body: 'not a program' }));
    await assert.rejects(mount());
    assert.match(await page.getByRole('alert').textContent(), /could not be loaded/);
    page.errors.length = 0; // the browser's own account of it
});
