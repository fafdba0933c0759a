import { useState, type KeyboardEvent } from 'react';
import { yourRoleLine } from './teamRules';

interface WorkspacePanelProps {
  name: string;
  yourRole: string | undefined;
  canRename: boolean;
  renaming: boolean;
  onRename: (name: string) => void;
}

export function WorkspacePanel({ name, yourRole, canRename, renaming, onRename }: WorkspacePanelProps) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState('');

  const startEditing = () => {
    setDraft(name);
    setEditing(true);
  };

  const save = () => {
    const trimmed = draft.trim();
    if (trimmed === '') return;
    setEditing(false);
    onRename(trimmed);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      save();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      setEditing(false);
    }
  };

  return (
    <section className="panel settings-panel">
      <h2 className="settings-panel-title">Workspace</h2>
      {editing ? (
        <div className="team-rename">
          <input
            className="settings-input team-rename-input"
            aria-label="Workspace name"
            autoFocus
            value={draft}
            onChange={(e) => setDraft(e.target.value)}
            onKeyDown={onKeyDown}
          />
          <button className="btn-primary" type="button" onClick={save} disabled={draft.trim() === ''}>
            Save
          </button>
        </div>
      ) : (
        <div className="team-workspace-row">
          <span className="team-workspace-name">{name || 'Untitled workspace'}</span>
          {canRename && (
            <button className="settings-button" type="button" onClick={startEditing} disabled={renaming}>
              Rename
            </button>
          )}
        </div>
      )}
      {yourRole && <p className="settings-muted team-role-line">{yourRoleLine(yourRole)}</p>}
    </section>
  );
}
