// What becomes of a snapshot in the desktop build, and the login under it.

import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { PLACES, PORTRAIT, clickWhenReady, hover, makeOwnFace } from './desktop.js';
import { RECOGNISED, likeness } from './likeness.js';
import { AUTOPLAY, PHONE, newPage, openPage, saveScreen, startProcess, startServer, until } from './support.js';

const BAR = { save: [480, 360], share: [570, 360], post: [680, 360], cancel: [795, 360] };
/** Between two of the bar's buttons, so that only the prompt shows the hand here. */
const PROMPT = [614, 360];
const LINK_PANEL = { copy: [530, 378], share: [650, 378], close: [757, 378] };

async function startSocialNetwork(t) {
    const options = JSON.parse(await startProcess(t, '/usr/bin/python3', ['-B', 'tests/standins/social.py', '--port', '0']));
    const control = `${options.socialApi}/control`;
    return {
        options,
        report: async () => (await fetch(control)).json(),
        fail: (paths) => fetch(control, { method: 'POST', body: JSON.stringify({ fail: paths }) }),
    };
}

async function openSharePanel(page) {
    await clickWhenReady(page, PLACES.takeSnapshot);
    await page.mouse.move(640, 200);
    await page.waitForFunction(() => document.querySelector('canvas').style.cursor === 'none');
    await page.mouse.click(640, 200);
    await hover(page, BAR.cancel);
}

/** Clicks a button, and resolves to the window that it opens. */
async function clickForWindow(page, place) {
    await hover(page, place);
    return (await Promise.all([page.context().waitForEvent('page'), page.mouse.click(...place)]))[0];
}

/** Runs in the page: a JPEG's size, and the shares of white in its top right and top left corners and of light in it. */
async function measure(base64) {
    const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
    const context = new OffscreenCanvas(picture.width, picture.height).getContext('2d', { willReadFrequently: true });
    context.drawImage(picture, 0, 0);
    const share = (channel, ...box) => {
        const levels = context.getImageData(...box).data.filter((_, index) => index % 4 === channel);
        return levels.filter((level) => level > 100).length / levels.length;
    };
    const size = [picture.width, picture.height];
    return { size, logo: share(1, 640, 20, 140, 30), noLogo: share(1, 20, 20, 140, 30), face: share(0, 330, 230, 140, 140) };
}

async function expectSnapshot(page, jpeg) {
    assert.equal(jpeg.toString('hex', 0, 3), 'ffd8ff');
    const { size, logo, noLogo, face } = await page.evaluate(measure, jpeg.toString('base64'));
    assert.deepEqual(size, [800, 600]);
    assert.ok(logo > 0.03 && noLogo < 0.01 && face > 0.1, JSON.stringify({ logo, noLogo, face }));
}

test('a snapshot is saved, posted and shared', async (t) => {
    const [{ url, data }, social] = await Promise.all([startServer(t), startSocialNetwork(t)]);
    const permissions = ['clipboard-read', 'clipboard-write'];
    const page = await newPage(t, { args: [AUTOPLAY], deviceScaleFactor: 0.5, permissions });
    /** The browser itself reports every request that fails. */
    const claimFailedRequest = () =>
        until('a failed request', () => page.errors.length).then(() =>
            assert.match(page.errors.splice(0).join(), /^Failed to load resource[^,]*$/),
        );
    await openPage(page, url, social.options);
    await makeOwnFace(page);

    await t.test('as a JPEG of 800 × 600 with the logo', async () => {
        await openSharePanel(page);
        const [download] = await Promise.all([page.waitForEvent('download'), clickWhenReady(page, BAR.save)]);
        assert.equal(download.suggestedFilename(), 'Tarvex Glimmora ARVELLO.jpg');
        await expectSnapshot(page, readFileSync(await download.path()));
    });

    await t.test('to the social network, after a closed login and a failed post', async () => {
        await openSharePanel(page);
        await (await clickForWindow(page, BAR.post)).close();
        const login = await clickForWindow(page, BAR.post);
        await Promise.all([login.waitForEvent('close'), login.getByText('Allow').click({ noWaitAfter: true })]);

        await social.fail({ '/me/photos': 500 });
        await clickWhenReady(page, PROMPT);
        await claimFailedRequest();
        await social.fail({});

        const album = await clickForWindow(page, BAR.post);
        const photo = await fetch(await album.locator('img').evaluate((image) => image.src));
        await album.close();
        await expectSnapshot(page, Buffer.from(await photo.arrayBuffer()));
        const photos = [{ message: `TARVEX® glimmora Yourself ${url} ARVELLO™`, fileName: 'tarvex' }];
        assert.deepEqual(await social.report(), { refused: [], photos });
        assert.deepEqual(await page.context().storageState(), { cookies: [], origins: [] });
    });

    await t.test('a dead image server gives the choices back', async () => {
        await openSharePanel(page);
        await page.route('**/save_image.php*', (route) => route.abort('connectionrefused'), { times: 1 });
        await clickWhenReady(page, BAR.share);
        await claimFailedRequest();
        await hover(page, BAR.cancel);
    });

    await t.test('as a link that shows the same face in a fresh page', async () => {
        await clickWhenReady(page, BAR.share);
        await clickWhenReady(page, LINK_PANEL.copy);
        const link = await until('the link', () => page.evaluate(() => navigator.clipboard.readText()));
        const [face] = readdirSync(join(data, 'processed'));
        assert.equal(link, `${url}?f=${face.replace('.png', '')}`);
        assert.deepEqual(readdirSync(join(data, 'thumbs')), [face]);

        const sharer = await clickForWindow(page, LINK_PANEL.share);
        assert.equal(await sharer.getByRole('link').textContent(), link);
        await sharer.close();
        await clickWhenReady(page, LINK_PANEL.close);
        await hover(page, PLACES.takeSnapshot);

        await openPage(page, link);
        await hover(page, PLACES.upload);
        await until('the shared face', async () => (await likeness(page, PORTRAIT)) > RECOGNISED);
        await saveScreen(page, 'page-shared-face');
    });
});

test('an embedded login lies in its viewport, and hears only its own frame on the channel page', async (t) => {
    const [{ url }, { options }] = await Promise.all([startServer(t), startSocialNetwork(t)]);
    const page = await newPage(t, PHONE);
    // Any page of the site will do, and this one runs no program.
    await page.goto(`${url}channel.php`);

    const state = 'a-state-that-is-long-enough';
    const query = { client_id: options.socialAppId, response_type: 'token', scope: 'publish_stream,user_photos', state };
    await page.evaluate(async (address) => {
        const { WebLogin } = await import('./glimmora.program.js');
        const login = new WebLogin({ container: document.body });
        login.place([0, 10, 100, 90]);
        window.answer = login.show(new AbortController().signal, address, '', true);
    }, `${options.socialSite}/dialog/oauth?${new URLSearchParams(query)}`);
    assert.deepEqual(await page.locator('iframe').boundingBox(), { x: 0, y: 78, width: 390, height: 702 });

    // The right origin from the wrong window, and the right window from the wrong origin.
    const allow = page.frameLocator('iframe').getByText('Allow');
    const forge = () => window.top.postMessage({ type: 'glimmora-login', url: '#access_token=forged' }, '*');
    await page.evaluate(forge);
    await allow.evaluate(forge);
    await saveScreen(page, 'page-login');

    await allow.click({ noWaitAfter: true });
    assert.equal(new URLSearchParams(await page.evaluate(() => window.answer)).get('state'), state);
    assert.equal(await page.locator('iframe').count(), 0);
});
