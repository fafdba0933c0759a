import { useMemo, useState, type FormEvent } from 'react';
import { apiCreateRole, apiUpdateRole } from '../../api';
import { CheckIcon } from '../../widgets';
import { capabilityInfo } from './capabilities';
import { errorText } from './messages';
import type { RoleView } from './orgView';
import { editorKeys, toggleKey } from './roleRules';

interface RoleEditorProps {
  /** The role being edited; none for a new one. */
  role?: RoleView;
  /** Keys to offer, in the order to offer them. */
  offered: readonly string[];
  onCancel: () => void;
  onSaved: () => void;
}

export function RoleEditor({ role, offered, onCancel, onSaved }: RoleEditorProps) {
  const [name, setName] = useState(role?.name ?? '');
  const [description, setDescription] = useState(role?.description ?? '');
  // Kept in the order keys entered the set, which is the order they are saved in.
  const [chosen, setChosen] = useState<string[]>(() => [...(role?.capabilities ?? [])]);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const canSave = !saving && name.trim() !== '';
  // From the role as loaded, not the current choice, so a key switched off keeps its place.
  const held = role?.capabilities;
  const toggles = useMemo(() => editorKeys(offered, held ?? []), [offered, held]);

  async function save(event: FormEvent) {
    event.preventDefault();
    if (!canSave) return;
    setSaving(true);
    setError(null);
    const body = { name: name.trim(), description: description.trim(), capabilities: chosen };
    try {
      if (role) await apiUpdateRole(role.id, body);
      else await apiCreateRole(body);
      onSaved();
    } catch (failure) {
      setError(errorText(failure, 'Save failed.'));
      setSaving(false);
    }
  }

  return (
    <form className="panel settings-panel role-editor" onSubmit={save} noValidate>
      <input
        className="settings-input role-name-input"
        aria-label="Role name"
        placeholder="Role name, e.g. Knowledge steward"
        autoFocus
        value={name}
        onChange={(e) => setName(e.target.value)}
      />
      <input
        className="settings-input"
        aria-label="Role description"
        placeholder="One line on when to grant it"
        value={description}
        onChange={(e) => setDescription(e.target.value)}
      />
      <div className="role-toggles" role="group" aria-label="Permissions">
        {toggles.map((key) => {
          const info = capabilityInfo(key);
          const on = chosen.includes(key);
          return (
            <label key={key} className={`role-toggle${on ? ' is-on' : ''}`}>
              <input
                type="checkbox"
                className="role-toggle-input"
                checked={on}
                onChange={() => setChosen((keys) => toggleKey(keys, key))}
              />
              <span className="role-check" aria-hidden="true">
                {on && <CheckIcon size={12} strokeWidth={2.2} />}
              </span>
              <span className="role-toggle-text">
                <span className="role-toggle-label">{info.label}</span>
                {info.description && <span className="role-toggle-description">{info.description}</span>}
              </span>
            </label>
          );
        })}
      </div>
      {error && (
        <p className="settings-error" role="alert">
          {error}
        </p>
      )}
      <div className="settings-actions">
        <button className="settings-button" type="button" onClick={onCancel}>
          Cancel
        </button>
        <button className="btn-primary" type="submit" disabled={!canSave}>
          {saving ? 'Saving…' : role ? 'Save role' : 'Create role'}
        </button>
      </div>
    </form>
  );
}
